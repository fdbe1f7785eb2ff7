// Properties set after the form is loaded reach the backend, and only then.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"
#include "platform/sim/sim_backend.h"
#include "platform/win32/win32.h"

namespace {

using forms::Property;
using win32::RGB;

// Checks that a control's property setter is recorded by the simulated backend while the form is
// loaded, and neither before Runtime::start nor after Runtime::unload. Each table row joins a
// setter call with the Property the record should name, and one parameterised test applies that
// same row in all three phases on a small four-control form. A separate test reads pixels to see
// that a picture box's image follows a back colour set after loading.
struct SmallForm : forms::Form {
    SmallForm() : forms::Form(u"Small") {
        setWidthTwips(3000);
        setHeightTwips(3000);
        box.move(0, 0, 100, 20);
        button.move(0, 30, 60, 20);
        pic.move(0, 60, 4, 3);
        label.move(70, 0, 50, 20);
    }
    forms::TextBox& box = add<forms::TextBox>(*this, u"box");
    forms::CommandButton& button = add<forms::CommandButton>(*this, u"button");
    forms::PictureBox& pic = add<forms::PictureBox>(*this, u"pic");
    forms::Label& label = add<forms::Label>(*this, u"label");
};

struct Change {
    const char* name;
    // Takes the form as an argument because each test case builds its own SmallForm, so the table
    // cannot name a control in advance.
    std::function<forms::Control&(SmallForm&)> act;  // answers the control changed
    Property property;
};

// GoogleTest finds this by argument-dependent lookup to print a failing parameter, so it must stay
// in the namespace of Change.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

const forms::Font kBig{u"Arial", 12, true};

const std::vector<Change> kChanges = {
    {"text box font", [](SmallForm& f) -> forms::Control& { f.box.setFont(kBig); return f.box; }, Property::Font},
    {"text box fore colour",
     [](SmallForm& f) -> forms::Control& { f.box.setForeColor(RGB(1, 2, 3)); return f.box; }, Property::ForeColor},
    {"text box back colour",
     [](SmallForm& f) -> forms::Control& { f.box.setBackColor(RGB(4, 5, 6)); return f.box; }, Property::BackColor},
    {"label font", [](SmallForm& f) -> forms::Control& { f.label.setFont(kBig); return f.label; }, Property::Font},
    {"label fore colour",
     [](SmallForm& f) -> forms::Control& { f.label.setForeColor(RGB(7, 8, 9)); return f.label; }, Property::ForeColor},
    {"picture box back colour",
     [](SmallForm& f) -> forms::Control& { f.pic.setBackColor(RGB(9, 9, 9)); return f.pic; }, Property::BackColor},
    {"button disabled", [](SmallForm& f) -> forms::Control& { f.button.setEnabled(false); return f.button; },
     Property::Enabled},
    {"text box out of the tab order",
     [](SmallForm& f) -> forms::Control& { f.box.setTabStop(false); return f.box; }, Property::TabStop},
};

class Changes : public ::testing::TestWithParam<Change> {};

TEST_P(Changes, ReachTheBackendOnlyWhileTheFormIsLoaded) {
    SmallForm f;
    sim::SimBackend backend;
    forms::Runtime rt(backend);
    GetParam().act(f);  // before Load: the native window is made with it
    EXPECT_TRUE(backend.propertyChanges.empty());
    rt.start(f);
    // Sets the same value as before the load, so a setter that skipped unchanged values would
    // leave no record and fail here.
    forms::Control& changed = GetParam().act(f);
    using Record = sim::SimBackend::PropertyChange;
    EXPECT_EQ(backend.propertyChanges, (std::vector<Record>{{&changed, GetParam().property}}));
    rt.unload(f);
    GetParam().act(f);
    // The list is not cleared, so the one entry is still the record made while loaded.
    EXPECT_EQ(backend.propertyChanges.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Table, Changes, ::testing::ValuesIn(kChanges),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here: "text
                             // box font" becomes "text_box_font". Row names must still differ
                             // after this replacement.
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(PictureBoxImage, ABackColourSetLaterIsInTheNextImage) {
    SmallForm f;
    sim::SimBackend backend;
    forms::Runtime rt(backend);
    rt.start(f);
    f.pic.setAutoRedraw(true);
    // Pixel (1, 1) lies inside the 4 by 3 picture box. White first proves that the later colour
    // comes from the setter.
    EXPECT_EQ(win32::GetPixel(f.pic.hDC(), 1, 1), RGB(255, 255, 255));
    f.pic.setBackColor(RGB(10, 20, 30));
    EXPECT_EQ(win32::GetPixel(f.pic.hDC(), 1, 1), RGB(10, 20, 30));
}

}  // namespace
