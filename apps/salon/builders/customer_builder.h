#pragma once

#include <vector>

#include "engine/json/json_reader.h"
#include "engine/scene/template.h"
#include "salon/customers/customer.h"
#include "salon/customers/customer_manager.h"

namespace Game::Orchidia {

struct CustomerTuning {
    /// The walk is drawn for about 2.
    float walkSpeed = 2.4f;
    /// Seconds that the no-seat bubble stays at its full size.
    float noSeatDisplayDuration = 1;

    static void Describe(auto& type) {
        type.Field("walkSpeed", &CustomerTuning::walkSpeed);
        type.Field("noSeatDisplayDuration", &CustomerTuning::noSeatDisplayDuration);
    }
    void Validate(const JsonReader& json) const { json.Require(walkSpeed > 0, "walkSpeed", "a speed above 0"); }
};

/// One template for each customer model, with its looks and its bubbles.
std::vector<Template<Customer>> CustomerTemplates(const CustomerTuning& tuning);

/// Customers appear at `entrance`, a point on the navigation mesh in the parent's space.
Ref<CustomerManager> AddCustomerManager(Object& parent, Vec3 entrance, const CustomerTuning& tuning);

} // namespace Game::Orchidia
