// The GTK backend in-process on a real X server: what the run time is told and
// what the screen shows, for the cases where GTK's own behaviour would get in
// the way (echoes, stacking, clipping, keys GTK would act on, cursors).
#include <gtest/gtest.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/forms/runtime.h"
#include "platform/forms/strings.h"
#include "platform/gtk/event_pump.h"
#include "platform/gtk/gtk_backend.h"
#include "platform/gtk/keys.h"
#include "platform/gtk/message_box.h"
#include "platform/gtk/native.h"
#include "platform/gtk/text_offsets.h"
#include "tests/support/event_form.h"
#include "tests/support/sequence.h"

namespace {

using forms::CommandButton;
using forms::PictureBox;
using forms::TextBox;
using win32::RGB;

TEST(TextOffsets, CharactersAndUtf16Units) {
    const std::u16string text = u"a\U0001F600b\U0001F600";  // a, pair, b, pair
    struct Case {
        int chars;
        int units;
    };
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 4}, Case{4, 6}, Case{9, 6}}) {
        EXPECT_EQ(gtkbackend::utf16Offset(text, c.chars), c.units) << c.chars;
        if (c.chars <= 4) {
            EXPECT_EQ(gtkbackend::charIndex(text, c.units), c.chars) << c.units;
        }
    }
    EXPECT_EQ(gtkbackend::charIndex(text, 2), 2);  // inside the pair: its character counts as begun
    const std::u16string lone = u"x\xD800y";       // an unpaired surrogate is one character
    EXPECT_EQ(gtkbackend::utf16Offset(lone, 2), 2);
}

TEST(Keys, RunTimeCodes) {
    struct Case {
        guint keyval;
        int code;
    };
    for (Case c : {Case{GDK_KEY_a, 65}, Case{GDK_KEY_Z, 90}, Case{GDK_KEY_0, 48}, Case{GDK_KEY_9, 57},
                   Case{GDK_KEY_Return, 13}, Case{GDK_KEY_KP_Enter, 13}, Case{GDK_KEY_Escape, 27},
                   Case{GDK_KEY_Tab, 9}, Case{GDK_KEY_ISO_Left_Tab, 9}, Case{GDK_KEY_BackSpace, 8},
                   Case{GDK_KEY_Delete, 46}, Case{GDK_KEY_Left, 37}, Case{GDK_KEY_F1, 112},
                   Case{GDK_KEY_exclam, 49}, Case{GDK_KEY_period, 190}, Case{GDK_KEY_Shift_L, 16},
                   Case{GDK_KEY_greater, 190}, Case{GDK_KEY_slash, 191}, Case{GDK_KEY_space, 32},
                   Case{GDK_KEY_KP_Decimal, 110}, Case{GDK_KEY_KP_5, 101}, Case{GDK_KEY_ampersand, 55},
                   Case{GDK_KEY_eacute, 0}, Case{GDK_KEY_dead_acute, 0}})
        EXPECT_EQ(gtkbackend::keyCodeFor(c.keyval), c.code) << gdk_keyval_name(c.keyval);
    EXPECT_EQ(gtkbackend::shiftMaskFor(GDK_SHIFT_MASK | GDK_MOD1_MASK), 5);
    EXPECT_EQ(gtkbackend::shiftMaskFor(GDK_CONTROL_MASK), 2);
}

// Without a frame, at a place and size in screen pixels.
void placeOnScreen(forms::Form& f, int x, int y, int width, int height) {
    f.borderless = true;
    f.setLeftTwips(float(x * forms::kTwipsPerPixel));
    f.setTopTwips(float(y * forms::kTwipsPerPixel));
    f.setWidthTwips(float(width * forms::kTwipsPerPixel));
    f.setHeightTwips(float(height * forms::kTwipsPerPixel));
}

// A form with two overlapping picture boxes (the first made is in front), two
// text boxes and a default button.
struct TestForm : forms::Form {
    PictureBox& front;
    PictureBox& back;
    TextBox& first;
    TextBox& second;
    CommandButton& button;
    int clicks = 0;
    int secondGotFocus = 0;
    TestForm()
        : forms::Form(u"TestForm"),
          front(add<PictureBox>(*this, u"front")),
          back(add<PictureBox>(*this, u"back")),
          first(add<TextBox>(*this, u"first")),
          second(add<TextBox>(*this, u"second")),
          button(add<CommandButton>(*this, u"button")) {
        placeOnScreen(*this, 100, 100, 300, 200);
        front.move(10, 10, 40, 40);
        front.setBackColor(RGB(255, 0, 0));
        back.move(30, 30, 40, 40);
        back.setBackColor(RGB(0, 0, 255));
        first.move(100, 10, 150, 21);
        second.move(100, 40, 150, 21);
        button.move(100, 80, 80, 29);
        button.setCaption(u"OK");
        defaultButton = &button;
        button.onClick = [this] { ++clicks; };
        second.onGotFocus = [this] { ++secondGotFocus; };
        tabOrder = {&first, &second, &button};
    }
};

// About 50 ms of pumping: an idle DoEvents may sleep far longer than one.
void settle() {
    for (gint64 end = g_get_monotonic_time() + 50000; g_get_monotonic_time() < end;) forms::DoEvents();
    gtkbackend::flushPosted();
}

// A form started on the GTK backend and shown on the screen; unloaded at the end.
class Shown {
public:
    explicit Shown(forms::Form& form) : form_(form) {
        runtime_ = std::make_unique<forms::Runtime>(backend_, u"test");
        runtime_->start(form);
        GtkWidget* w = gtkbackend::nativeOf(form)->outer;
        for (int i = 0; i < 2000 && !gtk_widget_get_mapped(w); ++i) runtime_->doEvents();
        settle();
    }
    ~Shown() {
        runtime_->unload(form_);
        settle();
    }
    forms::Runtime& runtime() { return *runtime_; }

private:
    forms::Form& form_;
    gtkbackend::GtkBackend backend_;
    std::unique_ptr<forms::Runtime> runtime_;
};

GtkWidget* widgetOf(forms::Control& c) {
    auto* n = gtkbackend::nativeOf(c);
    return n->inner ? n->inner : n->outer;
}

GdkEvent* keyEvent(GtkWidget* window, GdkEventType type, guint keyval, guint state) {
    GdkEvent* e = gdk_event_new(type);
    e->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
    e->key.keyval = keyval;
    e->key.state = state;
    e->key.time = GDK_CURRENT_TIME;
    GdkKeymapKey* keys = nullptr;
    gint n = 0;
    if (gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyval, &keys, &n) &&
        n > 0)
        e->key.hardware_keycode = guint16(keys[0].keycode);
    g_free(keys);
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    gdk_event_set_device(e, gdk_seat_get_keyboard(seat));
    return e;
}

// A key pressed and released now, handled to its end.
void pressKey(GtkWidget* window, guint keyval, guint state = 0) {
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* e = keyEvent(window, type, keyval, state);
        gtk_main_do_event(e);
        gdk_event_free(e);
    }
    settle();
}

class Backend : public ::testing::Test {
protected:
    GtkWidget* window() { return gtkbackend::nativeOf(form)->outer; }
    GtkWidget* widget(forms::Control& c) { return widgetOf(c); }
    // The screen's pixel at form-relative pixels, as the X server holds it.
    win32::COLORREF pixel(int x, int y) {
        settle();
        GdkPixbuf* p = gdk_pixbuf_get_from_window(gtk_widget_get_window(window()), x, y, 1, 1);
        const guint8* d = gdk_pixbuf_read_pixels(p);
        win32::COLORREF c = RGB(d[0], d[1], d[2]);
        g_object_unref(p);
        return c;
    }
    void key(guint keyval, guint state = 0) { pressKey(window(), keyval, state); }
    // A key that arrives through the event queue, as the X server's do.
    void queueKey(guint keyval, guint state = 0) {
        for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
            GdkEvent* e = keyEvent(window(), type, keyval, state);
            gdk_event_put(e);
            gdk_event_free(e);
        }
    }

    TestForm form;
    Shown shown{form};
    forms::Runtime* runtime = &shown.runtime();
};

TEST_F(Backend, ProgramTextAndSelectionShowInTheEntry) {
    form.first.setText(u"a\U0001F600b");
    form.first.setSelStart(1);
    form.first.setSelLength(2);  // the pair
    GtkEditable* e = GTK_EDITABLE(widget(form.first));
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(e)), "a\xF0\x9F\x98\x80" "b");
    int start = -1, end = -1;
    ASSERT_TRUE(gtk_editable_get_selection_bounds(e, &start, &end));
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 2);
    // GTK's own changes while showing it leave the box's state as the program set it.
    EXPECT_EQ(form.first.selStart(), 1);
    EXPECT_EQ(form.first.selLength(), 2);
}

TEST_F(Backend, UserEditsReachTheTextBoxInUtf16) {
    GtkEditable* e = GTK_EDITABLE(widget(form.first));
    int pos = 0;
    gtk_editable_insert_text(e, "\xF0\x9F\x98\x80xy", -1, &pos);
    gtk_editable_set_position(e, pos);
    EXPECT_EQ(form.first.text(), u"\U0001F600xy");
    EXPECT_EQ(form.first.selStart(), 4);
    EXPECT_EQ(form.first.selLength(), 0);
    gtk_editable_select_region(e, 0, 1);
    EXPECT_EQ(form.first.selStart(), 0);
    EXPECT_EQ(form.first.selLength(), 2);
}

TEST_F(Backend, NativeWindowsStackAsTheChildrenListSays) {
    const win32::COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
    EXPECT_EQ(pixel(40, 40), red);  // the overlap: the first made is in front
    EXPECT_EQ(pixel(60, 60), blue);
    form.back.zOrderFront();
    EXPECT_EQ(pixel(40, 40), blue);
    form.front.zOrderFront();
    EXPECT_EQ(pixel(40, 40), red);
}

gboolean paintGreen(GtkWidget*, cairo_t* cr, gpointer) {
    cairo_set_source_rgb(cr, 0, 1, 0);
    cairo_paint(cr);
    return TRUE;
}

TEST_F(Backend, PictureBoxClipsALargerChild) {
    // As the web view is larger than its host box.
    GtkWidget* area = gtk_drawing_area_new();
    gtk_widget_set_size_request(area, 120, 120);
    g_signal_connect(area, "draw", G_CALLBACK(paintGreen), nullptr);
    gtk_layout_put(GTK_LAYOUT(gtkbackend::nativeOf(form.back)->surface), area, 0, 0);
    gtk_widget_show(area);
    form.back.zOrderFront();
    const win32::COLORREF green = RGB(0, 255, 0);
    EXPECT_EQ(pixel(35, 35), green);   // inside the box
    EXPECT_EQ(pixel(69, 69), green);   // its last pixel
    EXPECT_NE(pixel(72, 50), green);   // right of it
    EXPECT_NE(pixel(50, 72), green);   // below it
    // Hiding the box hides what it holds.
    form.back.setVisible(false);
    EXPECT_NE(pixel(60, 60), green);
}

TEST_F(Backend, EnterClicksTheDefaultButtonOnceAndStaysInTheBox) {
    form.first.setFocus();
    int activations = 0;
    g_signal_connect_swapped(widget(form.first), "activate", G_CALLBACK(+[](int* n) { ++*n; }), &activations);
    key(GDK_KEY_Return);
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(activations, 0);  // GTK did not act on Enter as well
    EXPECT_EQ(runtime->focus(), &form.first);
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(window())), widget(form.first));
    // Other keys go on to the entry.
    key(GDK_KEY_a);
    EXPECT_EQ(form.first.text(), u"a");
}

// Keys that arrive while a KeyDown pumps events (as a slide does) come out in the
// order typed, through GTK's input method: dead keys and pasting included.
TEST_F(Backend, KeysTypedWhileAKeyDownPumpsKeepTheirOrder) {
    struct Later {
        guint keyval, state;
    };
    struct Case {
        const char* what;
        std::vector<Later> later;
        std::u16string text;
    };
    GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_set_text(clipboard, "pq", -1);
    for (const Case& c : {
             Case{"letters", {{GDK_KEY_b, 0}, {GDK_KEY_c, 0}, {GDK_KEY_period, 0}, {GDK_KEY_d, 0}}, u"abc.d"},
             Case{"a dead key", {{GDK_KEY_dead_acute, 0}, {GDK_KEY_e, 0}, {GDK_KEY_x, 0}}, u"a\u00e9x"},
             Case{"a paste", {{GDK_KEY_v, GDK_CONTROL_MASK}, {GDK_KEY_z, 0}}, u"apqz"},
         }) {
        SCOPED_TRACE(c.what);
        form.second.setFocus();
        form.first.setText(u"");
        form.first.setFocus();
        bool pumped = false;
        std::vector<int> keyDowns;
        form.first.onKeyDown = [&](int k, int) {
            keyDowns.push_back(k);
            if (pumped) return;
            pumped = true;
            for (const Later& l : c.later) queueKey(l.keyval, l.state);
            for (gint64 end = g_get_monotonic_time() + 200000; g_get_monotonic_time() < end;) forms::DoEvents();
        };
        key(GDK_KEY_a);
        settle();
        form.first.onKeyDown = nullptr;
        EXPECT_EQ(forms::toUtf8(form.first.text()), forms::toUtf8(c.text));
        // Every key but the dead one had its KeyDown, the first one first.
        ASSERT_FALSE(keyDowns.empty());
        EXPECT_EQ(keyDowns.front(), 'A');
        EXPECT_EQ(keyDowns.size(), c.later.size() + 1 - (c.later[0].keyval == GDK_KEY_dead_acute));
    }
}

// GTK clicks a focused button on its space: a Click while the button holds the
// focus, and none, with the focus left alone, once a box took it meanwhile (as
// the search box does while such a space's click is still on its way).
TEST_F(Backend, ASpaceClicksTheFocusedButtonOnlyWhileItHoldsTheFocus) {
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "the focus moved before the click came" : "the button holds the focus");
        form.button.setFocus();
        form.clicks = 0;
        form.secondGotFocus = 0;
        int secondLostFocus = 0;
        form.second.onLostFocus = [&] { ++secondLostFocus; };
        for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
            GdkEvent* e = keyEvent(window(), type, GDK_KEY_space, 0);
            gtk_main_do_event(e);
            gdk_event_free(e);
        }
        // GTK has clicked; the click waits to be delivered.
        if (moved) form.second.setFocus();
        settle();
        form.second.onLostFocus = nullptr;
        EXPECT_EQ(form.clicks, moved ? 0 : 1);
        EXPECT_EQ(runtime->focus(), moved ? static_cast<forms::Control*>(&form.second) : &form.button);
        EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(window())), moved ? widget(form.second) : widget(form.button));
        EXPECT_EQ(form.secondGotFocus, moved ? 1 : 0);
        EXPECT_EQ(secondLostFocus, 0);
    }
}

TEST_F(Backend, TabMovesTheFocusTheRunTimesWay) {
    form.first.setFocus();
    key(GDK_KEY_Tab);
    EXPECT_EQ(runtime->focus(), &form.second);
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(window())), widget(form.second));
    EXPECT_EQ(form.secondGotFocus, 1);
    key(GDK_KEY_Tab);
    EXPECT_EQ(runtime->focus(), &form.button);
}

TEST_F(Backend, NativeFocusMovesTheRunTimesFocusOnce) {
    form.first.setFocus();
    // As a click in the entry does it.
    gtk_widget_grab_focus(widget(form.second));
    settle();
    EXPECT_EQ(runtime->focus(), &form.second);
    EXPECT_EQ(form.secondGotFocus, 1);
    // The program's own request: no second GotFocus from its echo.
    form.first.setFocus();
    form.second.setFocus();
    settle();
    EXPECT_EQ(form.secondGotFocus, 2);
    // The form itself: no widget keeps the native focus.
    form.setFocus();
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(window())), nullptr);
    EXPECT_EQ(runtime->focus(), nullptr);
}

void collectCursors(GdkWindow* w, std::vector<std::pair<GdkWindow*, GdkCursor*>>& out) {
    out.emplace_back(w, gdk_window_get_cursor(w));
    for (GList* l = gdk_window_peek_children(w); l; l = l->next) collectCursors(GDK_WINDOW(l->data), out);
}

TEST_F(Backend, BusyPointerCoversEveryWindowAndGivesTheirOwnBack) {
    std::vector<std::pair<GdkWindow*, GdkCursor*>> before, busy, after;
    collectCursors(gtk_widget_get_window(window()), before);
    ASSERT_GT(before.size(), 5u);
    forms::Screen::SetMousePointer(forms::MousePointer::Hourglass);
    collectCursors(gtk_widget_get_window(window()), busy);
    GdkCursor* wait = busy.front().second;
    ASSERT_NE(wait, nullptr);
    for (auto& [w, c] : busy) EXPECT_EQ(c, wait);
    // A widget that sets its own cursor while handling an event gets the busy
    // one again once the event is done.
    g_idle_add(+[](gpointer w) {
        gdk_window_set_cursor(GDK_WINDOW(w), nullptr);
        return G_SOURCE_REMOVE;
    }, busy.back().first);
    forms::DoEvents();
    EXPECT_EQ(gdk_window_get_cursor(busy.back().first), wait);
    forms::Screen::SetMousePointer(forms::MousePointer::Default);
    collectCursors(gtk_widget_get_window(window()), after);
    EXPECT_EQ(after, before);  // the entries' text cursors among them
}

// A box in a panel that does not show gets its entry only when it first shows:
// what was set meanwhile shows then, and it takes the focus as any box does.
TEST(HiddenBox, ShowsWhatWasSetBeforeItShowed) {
    struct PanelForm : forms::Form {
        PictureBox& panel;
        TextBox& box;
        PanelForm()
            : forms::Form(u"PanelForm"), panel(add<PictureBox>(*this, u"panel")), box(add<TextBox>(panel, u"box")) {
            placeOnScreen(*this, 100, 100, 200, 100);
            panel.move(0, 0, 200, 100);
            panel.setVisible(false);
            box.move(10, 10, 150, 21);
        }
    } form;
    Shown shown(form);
    EXPECT_EQ(gtkbackend::nativeOf(form.box)->inner, nullptr);
    form.box.setText(u"typed éarlier");
    form.box.setSelStart(2);
    form.box.setSelLength(3);
    form.box.setBackColor(RGB(255, 255, 0));
    form.panel.setVisible(true);
    settle();
    GtkWidget* entry = gtkbackend::nativeOf(form.box)->inner;
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(entry)), "typed \xC3\xA9" "arlier");
    int start = -1, end = -1;
    ASSERT_TRUE(gtk_editable_get_selection_bounds(GTK_EDITABLE(entry), &start, &end));
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 5);
    GdkPixbuf* p = gdk_pixbuf_get_from_window(gtk_widget_get_window(gtkbackend::nativeOf(form)->outer), 158, 12, 1, 1);
    const guint8* d = gdk_pixbuf_read_pixels(p);
    EXPECT_EQ(RGB(d[0], d[1], d[2]), RGB(255, 255, 0));
    g_object_unref(p);
    form.box.setFocus();
    settle();
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(gtkbackend::nativeOf(form)->outer)), entry);
}

// Each property set after the window exists shows on the widget at once.
TEST_F(Backend, PropertiesSetAfterCreationApplyAtOnce) {
    GtkWidget* entry = widget(form.first);
    form.first.setFont({u"Serif", 14, true});
    form.first.setForeColor(RGB(0, 128, 0));
    form.first.setBackColor(RGB(255, 255, 0));
    settle();
    GtkStyleContext* style = gtk_widget_get_style_context(entry);
    GtkStateFlags state = gtk_style_context_get_state(style);
    PangoFontDescription* font = nullptr;
    GdkRGBA* colour = nullptr;
    gtk_style_context_get(style, state, "font", &font, "color", &colour, nullptr);
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(pango_font_description_get_family(font), "Serif");
    EXPECT_EQ(pango_font_description_get_size(font), 14 * PANGO_SCALE);
    EXPECT_EQ(pango_font_description_get_weight(font), PANGO_WEIGHT_BOLD);
    EXPECT_DOUBLE_EQ(colour->green, 128 / 255.0);
    EXPECT_DOUBLE_EQ(colour->red, 0);
    pango_font_description_free(font);
    gdk_rgba_free(colour);
    // The box's own pixels, away from the text.
    EXPECT_EQ(pixel(248, 12), RGB(255, 255, 0));
    // A picture box's back colour.
    form.front.setBackColor(RGB(0, 255, 255));
    EXPECT_EQ(pixel(15, 15), RGB(0, 255, 255));

    form.button.setEnabled(false);
    EXPECT_FALSE(gtk_widget_get_sensitive(gtkbackend::nativeOf(form.button)->outer));
    form.button.setEnabled(true);
    EXPECT_TRUE(gtk_widget_is_sensitive(widget(form.button)));

    // Out of the tab order: a real Tab passes over it.
    form.second.setTabStop(false);
    form.first.setFocus();
    key(GDK_KEY_Tab);
    EXPECT_EQ(runtime->focus(), &form.button);
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(window())), widget(form.button));
}

// A run time on a second backend, made and gone inside this one's life: the
// first one's requests and the user's input reach it again.
TEST_F(Backend, ARunTimeMadeInsideAnotherGivesItsPlaceBack) {
    form.first.setFocus();
    {
        gtkbackend::GtkBackend other;
        forms::Runtime inner(other, u"inner");
        EXPECT_EQ(&forms::Runtime::current(), &inner);
    }
    EXPECT_EQ(&forms::Runtime::current(), runtime);
    form.second.setFocus();
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(window())), widget(form.second));
    key(GDK_KEY_Tab);
    EXPECT_EQ(runtime->focus(), &form.button);
    key(GDK_KEY_Return);
    EXPECT_EQ(form.clicks, 1);
}

TEST_F(Backend, DisablingTheHolderLeavesNoWidgetFocused) {
    form.first.setFocus();
    form.first.setEnabled(false);
    settle();
    EXPECT_EQ(runtime->focus(), nullptr);
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(window())), nullptr);
    // A disabled entry takes no typing.
    key(GDK_KEY_a);
    EXPECT_EQ(form.first.text(), u"");
}

// The input table every backend runs, here as the X server delivers a real
// pointer's clicks and as GTK handles keys.
class ServerInput final : public seqtest::UserInput {
public:
    explicit ServerInput(forms::Form& form) : form_(form) {}
    void clickAt(forms::Control& container, int x, int y) override {
        GdkWindow* w = gtk_layout_get_bin_window(GTK_LAYOUT(gtkbackend::nativeOf(container)->surface));
        int rootX = 0, rootY = 0;
        gdk_window_get_origin(w, &rootX, &rootY);
        Display* d = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
        XTestFakeMotionEvent(d, -1, rootX + x, rootY + y, CurrentTime);
        for (Bool down : {True, False}) {
            XTestFakeButtonEvent(d, 1, down, CurrentTime);
            XSync(d, False);
            settle();
        }
        settle();
    }
    void key(int keyCode) override {
        guint keyval = keyCode == forms::vbKeyReturn ? GDK_KEY_Return
                       : keyCode == forms::vbKeyTab  ? GDK_KEY_Tab
                                                     : gdk_unicode_to_keyval(g_unichar_tolower(gunichar(keyCode)));
        pressKey(gtkbackend::nativeOf(form_)->outer, keyval);
    }

private:
    forms::Form& form_;
};

class UserInputOnGtk : public ::testing::TestWithParam<seqtest::Scenario> {};

TEST_P(UserInputOnGtk, RaisesTheEventsInOrder) {
    seqtest::EventForm f;
    placeOnScreen(f, 50, 50, f.pixelWidth(), f.pixelHeight());
    Shown shown(f);
    f.log.clear();
    ServerInput in(f);
    GetParam().act(f, in);
    EXPECT_SEQUENCE(f.log, GetParam().expected);
    forms::Control* focus = shown.runtime().focus();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(forms::toUtf8(focus->name()), forms::toUtf8(GetParam().focus));
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(gtkbackend::nativeOf(f)->outer)), widgetOf(*focus));
}

INSTANTIATE_TEST_SUITE_P(Table, UserInputOnGtk, ::testing::ValuesIn(seqtest::userInputScenarios()),
                         [](const auto& info) { return seqtest::rowName(info.param.name); });

TEST_F(Backend, UnloadDestroysTheWindowForGood) {
    GtkWidget* w = window();
    g_object_add_weak_pointer(G_OBJECT(w), reinterpret_cast<gpointer*>(&w));
    runtime->unload(form);
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(form.native, nullptr);
    // Changes to the controls now show nothing and fail nothing.
    form.first.setText(u"gone");
    form.front.move(0, 0, 5, 5);
    form.setFocus();
    forms::DoEvents();
}

// Labels as the favourites chooser has them: opaque white, bold Arial 11.25 pt,
// on a red panel that shows where a label paints nothing.
struct LabelForm : forms::Form {
    PictureBox& panel;
    forms::Label& tooWide;
    LabelForm() : forms::Form(u"LabelForm"), panel(add<PictureBox>(*this, u"panel")),
                  tooWide(add<forms::Label>(panel, u"tooWide")) {
        placeOnScreen(*this, 100, 100, 300, 120);
        panel.move(0, 0, 300, 120);
        panel.setBackColor(RGB(255, 0, 0));
        tooWide.move(10, 20, 120, 29);
        tooWide.setFont({u"Arial", 11.25, true});
        tooWide.setBackColor(RGB(255, 255, 255));
        tooWide.setCaption(u"WWWW WWWW WWWW WWWW WWWW WWWW");
    }
};

TEST(Label, ATooWideCaptionStaysOnOneLineAndEndsInAnEllipsis) {
    gtkbackend::GtkBackend backend;
    forms::Runtime runtime(backend, u"test");
    LabelForm form;
    runtime.start(form);
    GtkWidget* w = gtkbackend::nativeOf(form)->outer;
    for (int i = 0; i < 2000 && !gtk_widget_get_mapped(w); ++i) runtime.doEvents();
    settle();

    GdkPixbuf* p = gdk_pixbuf_get_from_window(gtk_widget_get_window(w), 0, 0, 300, 120);
    ASSERT_NE(p, nullptr);
    const guint8* d = gdk_pixbuf_read_pixels(p);
    const int stride = gdk_pixbuf_get_rowstride(p), channels = gdk_pixbuf_get_n_channels(p);
    auto at = [&](int x, int y) {
        const guint8* q = d + y * stride + x * channels;
        return RGB(q[0], q[1], q[2]);
    };
    auto ink = [&](int x, int y) {
        const guint8* q = d + y * stride + x * channels;
        return q[0] < 128 && q[1] < 128 && q[2] < 128;
    };
    // Inside the label (x 10..129, y 20..48): text on white, on its first line only.
    int right = -1, inkRows = 0;
    for (int y = 20; y < 49; ++y) {
        bool row = false;
        for (int x = 10; x < 130; ++x)
            if (ink(x, y)) {
                row = true;
                right = std::max(right, x);
                EXPECT_LT(y, 20 + 18) << "a second line at " << x << ", " << y;
            }
        inkRows += row;
    }
    EXPECT_GT(inkRows, 8);
    EXPECT_EQ(at(12, 46), RGB(255, 255, 255)) << "opaque white";
    // The last ink is the ellipsis's last dot, on the baseline: no letter's top
    // reaches into its columns.
    ASSERT_GT(right, 100);
    for (int x = right - 2; x <= right; ++x)
        for (int y = 20; y < 20 + 8; ++y) EXPECT_FALSE(ink(x, y)) << x << ", " << y;
    // Nothing painted outside the label.
    EXPECT_EQ(at(131, 30), RGB(255, 0, 0));
    EXPECT_EQ(at(60, 50), RGB(255, 0, 0));
    g_object_unref(p);
    runtime.unload(form);
    settle();
}

// The image a message box shows, or null.
GtkImage* imageIn(GtkWidget* w) {
    if (GTK_IS_IMAGE(w)) return GTK_IMAGE(w);
    if (!GTK_IS_CONTAINER(w)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(w));
    GtkImage* found = nullptr;
    for (GList* l = children; l && !found; l = l->next) found = imageIn(GTK_WIDGET(l->data));
    g_list_free(children);
    return found;
}

TEST(MessageBox, EachStyleShowsItsIconFromTheTheme) {
    struct Case {
        int style;
        const char* icon;
        GtkMessageType type;
    };
    for (Case c : {Case{forms::vbInformation, "dialog-information", GTK_MESSAGE_INFO},
                   Case{forms::vbExclamation, "dialog-warning", GTK_MESSAGE_WARNING},
                   Case{forms::vbCritical, "dialog-error", GTK_MESSAGE_ERROR},
                   Case{forms::vbQuestion, "dialog-question", GTK_MESSAGE_QUESTION},
                   Case{forms::vbOKOnly, nullptr, GTK_MESSAGE_OTHER}}) {
        SCOPED_TRACE(c.style);
        EXPECT_STREQ(gtkbackend::messageBoxIconName(c.style), c.icon);
        GtkWidget* dialog = gtkbackend::newMessageBox(nullptr, u"Not implemented.", c.style, u"test");
        GtkMessageType type = GTK_MESSAGE_OTHER;
        g_object_get(dialog, "message-type", &type, nullptr);
        EXPECT_EQ(type, c.type);  // the image leaves the type as it was
        gtk_widget_show(dialog);
        for (int i = 0; i < 2000 && !gtk_widget_get_mapped(dialog); ++i) gtk_main_iteration_do(FALSE);
        for (gint64 end = g_get_monotonic_time() + 100000; g_get_monotonic_time() < end;)
            gtk_main_iteration_do(FALSE);
        GtkImage* image = imageIn(dialog);
        const bool shown = image && gtk_widget_get_mapped(GTK_WIDGET(image));
        if (!c.icon) {
            EXPECT_FALSE(shown);
            gtk_widget_destroy(dialog);
            continue;
        }
        ASSERT_TRUE(shown);
        const gchar* name = nullptr;
        gtk_image_get_icon_name(image, &name, nullptr);
        EXPECT_STREQ(name, c.icon);
        // The theme has it: no "missing image" stands in its place.
        GtkIconInfo* info = gtk_icon_theme_lookup_icon(gtk_icon_theme_get_default(), c.icon, 48, GtkIconLookupFlags(0));
        ASSERT_NE(info, nullptr);
        g_object_unref(info);
        // And it is painted: its area on the screen is not all one colour.
        GtkAllocation a;
        gtk_widget_get_allocation(GTK_WIDGET(image), &a);
        EXPECT_GE(a.width, 32);
        GdkPixbuf* p = gdk_pixbuf_get_from_window(gtk_widget_get_window(GTK_WIDGET(image)), a.x, a.y, a.width, a.height);
        ASSERT_NE(p, nullptr);
        const guint8* d = gdk_pixbuf_read_pixels(p);
        const int stride = gdk_pixbuf_get_rowstride(p), channels = gdk_pixbuf_get_n_channels(p);
        int differing = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                differing += memcmp(d + y * stride + x * channels, d, 3) != 0;
        EXPECT_GT(differing, a.width * a.height / 10);
        g_object_unref(p);
        gtk_widget_destroy(dialog);
    }
}

}  // namespace

int main(int argc, char** argv) {
    gdk_set_allowed_backends("x11");
    gtk_init(&argc, &argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
