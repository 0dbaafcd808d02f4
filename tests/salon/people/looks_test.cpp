/*
 * Checks how a customer's appearance follows her cares. Enter makes a new customer with a wish
 * list, and Prepare and Complete then take her through a care, while the haircut is also run
 * against time with CareCustomizationStart and Pause. What is read back is mostly which parts of
 * the model are active. The last test does the same for the pose of the animator.
 */
#include "apps/salon/builders/customer_builder.h"
#include "host/launch/asset_folders.h"
#include "salon/characters/character_animation_control.h"
#include "salon/looks/customization.h"
#include "tests/support/app_test.h"

namespace Game::Orchidia {
namespace {

using namespace Testing;

using enum CareType;

class LooksTest : public AppTest {
protected:
    // The constructor runs before SetUp, so the folder is among the options by then. Only the last
    // of the salon's folders is added.
    LooksTest() { options.assetFolders.push_back(Host::AssetFoldersOf("salon").back()); }

    static Ref<Customer> NewCustomer() { return CustomerTemplates({}).front().Instantiate(); }

    void Enter(const std::vector<CareType>& wishes) {
        // A new customer each time, so that no part changed by an earlier care is carried over.
        looks = NewCustomer()->customization;
        looks->Initialize(wishes);
    }
    void Prepare(CareType care) const { looks->Customize(care, CustomizeStatus::Prepare); }
    void Complete(CareType care) const { looks->Customize(care, CustomizeStatus::Completed); }

    int Tufts() const {
        // A tuft that has fallen is still a child but inactive, hence the count of active ones.
        return static_cast<int>(std::ranges::count_if(looks->initialHair->GetTransform().Children(),
                                                      [](Transform* tuft) { return tuft->GetObject().IsActive(); }));
    }

    Ref<Customization> looks;
};

TEST_F(LooksTest, EachCareShowsItsPartsWhileItRunsAndAfterIt) {
    using Part = Ref<Object> Customization::*;
    // Each row follows one part through the three phases. The shoes of a pedicure, for example,
    // are on, then off while it runs, then on again, whereas a haircut's initialHair stays until
    // the end and is then gone for good.
    const struct {
        CareType care;
        Part part;
        bool before, during, after;
    } cases[] = {
        {HairCut, &Customization::initialHair, true, true, false},
        {HairWash, &Customization::dirtyParticle, true, true, false},
        {HairDye, &Customization::colorHair, false, false, true},
        {HairDye, &Customization::defaultHair, true, true, false},
        {Perm, &Customization::defaultPermHair, false, false, true},
        {Manicure, &Customization::defaultManicure, false, true, false},
        {Manicure, &Customization::newManicure, false, false, true},
        {Pedicure, &Customization::initialShoes, true, false, true},
        {Pedicure, &Customization::newPedicure, false, true, false},
        {Spa, &Customization::spaAndMassageBody, false, true, false},
        {Spa, &Customization::initialBody, true, false, true},
        {Solarium, &Customization::solariumBody, false, false, true},
        {Solarium, &Customization::initialBody, true, true, false},
    };
    for (const auto& [care, part, before, during, after] : cases) {
        SCOPED_TRACE(EnumName(care));
        Enter({care});
        // Taken after Enter, because the object belongs to the customer made there. The inner star
        // applies the member pointer and the outer one follows the Ref.
        const Object& object = *(*looks.*part);
        EXPECT_EQ(object.IsActive(), before);
        Prepare(care);
        EXPECT_EQ(object.IsActive(), during);
        Complete(care);
        EXPECT_EQ(object.IsActive(), after);
    }
}

TEST_F(LooksTest, DyeAndPermGiveAColouredPermInEitherOrder) {
    // The result must not depend on which care comes last: the combined hair replaces both the
    // coloured and the default one.
    for (const std::vector<CareType>& wishes : {std::vector{HairDye, Perm}, std::vector{Perm, HairDye}}) {
        Enter(wishes);
        Complete(wishes[0]);
        Complete(wishes[1]);
        EXPECT_TRUE(looks->coloredPermHair->IsActive());
        EXPECT_FALSE(looks->colorHair->IsActive());
        EXPECT_FALSE(looks->defaultHair->IsActive());
    }
}

TEST_F(LooksTest, TuftsFallByThirdsAndAResumedCutCountsFromTheStart) {
    Enter({HairCut});
    // Three tufts over 3 s fall at 1, 2 and 3 s, so one is down at 1.5 s and two are left through
    // the pause.
    looks->CareCustomizationStart(HairCut, 3);
    RunFor(1.5s);
    looks->CareCustomizationPause(HairCut);
    RunFor(2s);
    EXPECT_EQ(Tufts(), 2);

    // The resumed cut runs its full 3 s again. Its first third finds the tuft already down, so at
    // 1.9 s there are still two; the second falls at 2 s and the last at 3 s.
    looks->CareCustomizationStart(HairCut, 3);
    RunFor(1.9s);
    EXPECT_EQ(Tufts(), 2);
    RunFor(1.2s);
    EXPECT_EQ(Tufts(), 0);
}

TEST_F(LooksTest, ACutNeedsNeitherThreeTuftsNorMessyHair) {
    Enter({HairCut});
    // Removes the tuft at once, so the cut already starts with two.
    looks->initialHair->GetTransform().Child(0).GetObject().DestroyNow();
    looks->CareCustomizationStart(HairCut, 1);
    RunFor(1.1s);
    EXPECT_EQ(Tufts(), 0);

    // With a hair wash on the list too, this customer has no initialHair at the end, and the cut
    // must still run through and leave the default hair.
    Enter({HairWash, HairCut});
    looks->CareCustomizationStart(HairCut, 1);
    RunFor(1.1s);
    Complete(HairCut);
    EXPECT_FALSE(looks->initialHair);
    EXPECT_TRUE(looks->defaultHair->IsActive());
}

TEST_F(LooksTest, ACarePoseEndsShortlyAfterItsCareUnlessAWalkHasBegun) {
    const Ref<CharacterAnimationControl> control = NewCustomer()->animationControl;
    const Animator& animator = *control->animator;
    for (const bool walks : {false, true}) {
        control->CareAnimate("Perm");
        control->CompletedCare();
        // The pose outlasts the care for a moment and is cleared by a delayed step within the next
        // 0.5 s.
        EXPECT_TRUE(animator.GetBool("Perm"));
        EXPECT_FALSE(animator.GetBool("MovementBlend"));
        if (walks) {
            control->Walking();
        }
        RunFor(0.5s);
        EXPECT_FALSE(animator.GetBool("Perm"));
        EXPECT_TRUE(animator.GetBool("MovementBlend"));
        // The delayed end must not reset a walk that began in the meantime: 0.2 has to survive it,
        // while a customer who stays put gets 0.
        EXPECT_FLOAT_EQ(animator.GetFloat("MovementFloat"), walks ? 0.2f : 0);
    }
}

} // namespace
} // namespace Game::Orchidia
