// A small form whose every event goes to a log, and the input sequences whose
// events must come out the same on every backend: each backend's tests drive
// the same table through their own kind of input.
#pragma once
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "tests/support/sequence.h"

namespace seqtest {

// Two text boxes, the default button and a picture box holding a click area
// and a label; tab order A, P, B, C; key preview on.
struct EventForm : forms::Form {
    EventForm() : forms::Form(u"Events") {
        A.move(10, 10, 100, 20);
        B.move(10, 40, 100, 20);
        C.move(10, 70, 60, 20);
        P.move(0, 100, 200, 100);
        I.move(5, 5, 20, 20);
        L.move(30, 5, 50, 20);
        defaultButton = &C;
        keyPreview = true;
        setWidthTwips(3000);
        setHeightTwips(3000);
        tabOrder = {&A, &P, &B, &C};
        for (forms::Control* c : std::vector<forms::Control*>{&A, &B, &C, &P, &I, &L}) {
            std::string n(c->name().begin(), c->name().end());
            c->onGotFocus = [this, n] { log.push_back(n + ".GotFocus"); };
            c->onLostFocus = [this, n] { log.push_back(n + ".LostFocus"); };
            c->onClick = [this, n] { log.push_back(n + ".Click"); };
            c->onKeyDown = [this, n](int k, int) { log.push_back(n + ".KeyDown " + std::to_string(k)); };
            c->onKeyUp = [this, n](int k, int) { log.push_back(n + ".KeyUp " + std::to_string(k)); };
        }
        onFormKeyDown = [this](int k, int) { log.push_back("Form.KeyDown " + std::to_string(k)); };
        onFormKeyUp = [this](int k, int) { log.push_back("Form.KeyUp " + std::to_string(k)); };
    }
    forms::TextBox& A = add<forms::TextBox>(*this, u"A");
    forms::TextBox& B = add<forms::TextBox>(*this, u"B");
    forms::CommandButton& C = add<forms::CommandButton>(*this, u"C");
    forms::PictureBox& P = add<forms::PictureBox>(*this, u"P");
    forms::Image& I = add<forms::Image>(P, u"I");
    forms::Label& L = add<forms::Label>(P, u"L");
    Log log;
};

// A user's input as a backend's tests can make it.
class UserInput {
public:
    virtual ~UserInput() = default;
    // A press and release of the left button at container-relative pixels.
    virtual void clickAt(forms::Control& container, int x, int y) = 0;
    // A key pressed and released: a letter's code, Enter or Tab.
    virtual void key(int keyCode) = 0;
};

struct Scenario {
    const char* name;
    void (*act)(EventForm& f, UserInput& in);
    Table expected;
    const char16_t* focus;  // the name of the control holding the focus after
};

// From the start: A holds the focus, the log is empty.
inline const std::vector<Scenario>& userInputScenarios() {
    static const std::vector<Scenario> table = {
        {"a click in a text box", [](EventForm& f, UserInput& in) { in.clickAt(f, 20, 45); },
         {"A.LostFocus", "B.GotFocus", "B.Click"}, u"B"},
        {"a click on the button", [](EventForm& f, UserInput& in) { in.clickAt(f, 20, 75); },
         {"A.LostFocus", "C.GotFocus", "C.Click"}, u"C"},
        // Picture boxes, click areas and labels move no focus.
        {"a click on a picture box", [](EventForm& f, UserInput& in) { in.clickAt(f.P, 150, 50); }, {"P.Click"}, u"A"},
        {"a click on a click area", [](EventForm& f, UserInput& in) { in.clickAt(f.P, 10, 10); }, {"I.Click"}, u"A"},
        {"a click on a label", [](EventForm& f, UserInput& in) { in.clickAt(f.P, 40, 10); }, {"L.Click"}, u"A"},
        // The default button answers at once and the focus stays.
        {"Enter", [](EventForm&, UserInput& in) { in.key(forms::vbKeyReturn); },
         {"Form.KeyDown 13", "C.Click", "Form.KeyUp 13", "A.KeyUp 13"}, u"A"},
        {"a letter: key preview runs the form first", [](EventForm&, UserInput& in) { in.key('X'); },
         {"Form.KeyDown 88", "A.KeyDown 88", "Form.KeyUp 88", "A.KeyUp 88"}, u"A"},
        {"Tab", [](EventForm&, UserInput& in) { in.key(forms::vbKeyTab); },
         {"A.LostFocus", "P.GotFocus", "Form.KeyUp 9", "P.KeyUp 9"}, u"P"},
    };
    return table;
}

inline void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

// A test name made of a row's name.
inline std::string rowName(const char* name) {
    std::string n = name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

}  // namespace seqtest
