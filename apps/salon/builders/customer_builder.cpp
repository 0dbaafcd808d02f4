/*
 * Turns customer models into templates that build complete customers, and adds the manager that
 * spawns them. AddCustomerManager gives the manager one template for each model variant. Each
 * template calls BuildCustomer on a fresh root, which adds the model first, since body, looks,
 * animation and bubbles all attach to parts of it.
 */
#include "apps/salon/builders/customer_builder.h"

#include "apps/salon/builders/character_parts.h"
#include "apps/salon/builders/layers.h"
#include "apps/salon/builders/overhead_signs.h"
#include "apps/salon/models/customer_model.h"
#include "salon/looks/customization.h"
#include "salon/world/stands_up_first.h"

namespace Game::Orchidia {
namespace {

// Passes the model's parts on one by one, so a part that is new in CustomerModel reaches the
// customer's looks only once it is assigned here too.
Ref<Customization> AddCustomization(Object& root, const CustomerModel& model) {
    const auto looks = root.AddComponent<Customization>();
    looks->initialBody = model.initialBody;
    looks->spaAndMassageBody = model.spaAndMassageBody;
    looks->solariumBody = model.solariumBody;
    looks->defaultHair = model.defaultHair;
    looks->defaultPermHair = model.defaultPermHair;
    looks->defaultManicure = model.defaultManicure;
    looks->newManicure = model.newManicure;
    looks->newPedicure = model.newPedicure;
    looks->dirtyParticle = model.dirtyParticle;
    looks->hairColors = model.hairColors;
    looks->permHairs = model.permHairs;
    looks->badHairs = model.badHairs;
    looks->shoes = model.shoes;
    looks->lastStageParticle = model.lastStageParticle;
    looks->solariumParticle = model.solariumParticle;
    looks->secondaryStageParticle = model.secondaryStageParticle;
    return looks;
}

Ref<Customer> BuildCustomer(Object& root, int variant, const CustomerTuning& tuning) {
    const CustomerModel model = AddCustomerModel(root, variant);
    Object& overhead = model.rig.overhead->GetObject();
    // Used at once for the body and later for standing up, so every customer model needs a joint
    // of this name under its figure.
    const Ref<Transform> base = model.rig.figure->GetTransform().Find(Joint::kBase);
    // The body sits down with her, so that she leaves the floor in front of her seat free.
    AddPersonBody(root, base->GetObject(), Layer::kCustomer);

    const auto customer = root.AddComponent<Customer>();
    customer->animationControl = AddAnimationControl(root, model.rig);
    customer->customization = AddCustomization(root, model);
    customer->agent = AddWalkingAgent(root, tuning.walkSpeed);
    const auto seated = root.AddComponent<StandsUpFirst>();
    // Shares the customer's own agent, so that standing up and walking concern the same one.
    seated->agent = customer->agent;
    seated->figureBase = base;
    customer->router = root.AddComponent<CustomerRouter>();
    customer->expectationCare = AddWishBubble(overhead);
    customer->feedbackPopUp = AddNoSeatBubble(overhead);
    customer->feedbackPopUp->displayDuration = tuning.noSeatDisplayDuration;
    return customer;
}

} // namespace

std::vector<Template<Customer>> CustomerTemplates(const CustomerTuning& tuning) {
    std::vector<Template<Customer>> templates;
    templates.reserve(kCustomerModelCount);
    for (int variant = 0; variant < kCustomerModelCount; ++variant) {
        // Variants count from 0 and names from 1, so variant 0 becomes Customer1. The function
        // holds copies of the variant and the tuning, because it can run after this loop and its
        // caller's tuning are gone.
        templates.emplace_back(fmt::format("Customer{}", variant + 1),
                               [variant, tuning](Object& root) { return BuildCustomer(root, variant, tuning); });
    }
    return templates;
}

Ref<CustomerManager> AddCustomerManager(Object& parent, Vec3 entrance, const CustomerTuning& tuning) {
    const auto manager = parent.Add<CustomerManager>("Customers", {.at = entrance});
    manager->dontDestroy = false;
    manager->customerTemplates = CustomerTemplates(tuning);
    // The manager itself stands at the entrance and serves as the spawn point, so moving it moves
    // where customers appear.
    manager->spawnPoint = manager->GetTransform();
    return manager;
}

} // namespace Game::Orchidia
