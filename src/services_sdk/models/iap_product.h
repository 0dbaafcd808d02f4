#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>

namespace TandrilSDK {

enum class IAPProductType { Consumable, NonConsumable, Subscription };

/// An exact amount of money: 4.99 is 499 units with 2 decimals.
struct Decimal {
    std::int64_t units = 0;
    int decimals = 0;
};

/// Something that the store sells. Its identity is its `Id`, so a set holds one product for each.
struct IAPProduct {
    std::string Id;
    IAPProductType Type = IAPProductType::Consumable;
    bool ContainsNoAds = false;
    std::string Receipt;
    std::string TransactionId;
    Decimal Price;
    /// The price as the store writes it.
    std::string PriceString;
    std::string CurrencyCode;
    std::string Title;
    std::string Description;

    IAPProduct() = default;
    IAPProduct(std::string_view id, IAPProductType type, bool containsNoAds)
        : Id(id), Type(type), ContainsNoAds(containsNoAds) {}

    bool Equals(const IAPProduct* other) const { return other && *this == *other; }
    int CompareTo(const IAPProduct* other) const { return other ? Id.compare(other->Id) : 1; }
    std::size_t GetHashCode() const { return Id.empty() ? 0 : std::hash<std::string>()(Id); }

    bool operator==(const IAPProduct& other) const { return Id == other.Id; }
    auto operator<=>(const IAPProduct& other) const { return Id <=> other.Id; }
};

namespace IAPProductList {

inline constexpr std::string_view kNoAds = "nc_noads";
inline constexpr std::string_view kNoAdsBundle = "nc_noads_bundle";

inline std::set<IAPProduct> GetDefaultProducts() {
    return {{kNoAds, IAPProductType::NonConsumable, true}, {kNoAdsBundle, IAPProductType::NonConsumable, true}};
}

} // namespace IAPProductList
} // namespace TandrilSDK
