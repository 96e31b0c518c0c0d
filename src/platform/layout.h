#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/message.h"

enum StandardId { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7, IDHELP = 9 };

// A control or an arrangement of controls. Layouts are rows and columns, never coordinates:
//
//     Column{Form{Label{"&Field:"}, Combo{kField}.Limit(30),
//                 Label{"&Width:"}, Edit{kWidth}.Chars(3).Digits()},
//            Group{"Order", Row{Radio{kUp, "&Up"}, Radio{kDown, "&Down"}}},
//            OkCancelHelp{}}
//
// Tab follows the order of writing, and a label's mnemonic leads to the next control. Edits, combo boxes and lists
// take up spare width unless Chars fixes theirs; lists and multi-line edits take up spare height too.
struct Node {
    // clang-format off
    enum Kind {
        kRow, kColumn, kGrid, kGroup, kPanel, kStretch, kGap, kSeparator,
        kLabel, kPicture, kEdit, kButton, kToolButton, kCheckBox, kRadio, kList, kCombo, kDropList, kSimpleCombo, kSpin,
        kCustom,
    };
    enum Flag : unsigned {
        kHidden = 1 << 0, kDisabled = 1 << 1, kDefault = 1 << 2, kGrow = 1 << 3, kPassword = 1 << 4,
        kReadOnly = 1 << 5, kDigits = 1 << 6, kMultiLine = 1 << 7, kSorted = 1 << 8, kMultiSelect = 1 << 9,
        kReorderable = 1 << 10, kOwnerDrawn = 1 << 11, kToggle = 1 << 12, kStartsGroup = 1 << 13, kCentered = 1 << 14,
        kSunken = 1 << 15, kHeading = 1 << 16, kMonospace = 1 << 17, kTight = 1 << 18, kLiteral = 1 << 19,
        kFixedWidth = 1 << 20,
    };
    // clang-format on

    // Any node.
    Node Id(int value) const;
    Node Hidden() const { return With(kHidden); }
    Node Disabled() const { return With(kDisabled); }
    Node Grow() const { return With(kGrow); }  // takes the spare room of its row or column
    Node Chars(int count) const;               // as wide as so many characters; a label's text wraps there
    Node MinChars(int count) const;            // at least that wide
    Node Lines(int count) const;               // as high as so many rows; makes an edit multi-line
    Node Tip(std::string tooltip) const;
    Node Monospace() const { return With(kMonospace); }

    // Rows, columns and grids.
    Node Tight() const { return With(kTight); }  // next to no spacing, and as a whole layout next to no margin

    // Labels.
    Node Centered() const { return With(kCentered); }
    Node Sunken() const { return With(kSunken); }  // a framed pane, which never widens for its text
    Node Heading() const { return With(kHeading); }
    Node Literal() const { return With(kLiteral); }  // "&" is no mnemonic, as in every label that starts out empty

    // Edits and combo boxes.
    Node Limit(int characters) const;
    Node Password() const { return With(kPassword); }
    Node ReadOnly() const { return With(kReadOnly); }
    Node Digits() const { return With(kDigits); }

    // Buttons.
    Node Default() const { return With(kDefault); }  // what Enter chooses in place of IDOK
    Node Icon(std::string name) const;
    Node Toggle() const { return With(kToggle); }  // a tool button that stays down; only the program checks it

    // A radio button belongs to the set of the one before it, unless a Group begins or ends between them.
    Node StartsGroup() const { return With(kStartsGroup); }

    // Lists, and Sorted for combo boxes too.
    Node Sorted() const { return With(kSorted); }
    Node MultiSelect() const { return With(kMultiSelect); }
    Node Reorderable() const { return With(kReorderable); }
    Node TabStops(std::vector<int> characters) const;

    // A list's rows of that height, or a button's face of that size, are drawn by the parent: WM_DRAWITEM.
    Node OwnerDrawn(Size size) const;

    Kind kind = kGap;
    int id = 0;
    std::string text;
    std::vector<Node> children;
    unsigned flags = 0;
    int chars = 0, lines = 0, limit = 0, columns = 0;
    Size pixels;
    std::string icon, tip;
    std::vector<int> tabStops;

    bool Has(Flag flag) const { return flags & flag; }

  private:
    Node With(Flag flag) const;
};

// clang-format off
struct Row : Node { Row(std::initializer_list<Node> nodes); explicit Row(std::vector<Node> nodes); };
struct Column : Node { Column(std::initializer_list<Node> nodes); explicit Column(std::vector<Node> nodes); };
struct Grid : Node { Grid(int columns, std::vector<Node> cells); };  // filled row by row; Gap{} leaves a cell empty
struct Form : Node { Form(std::initializer_list<Node> cells); };     // a grid of labels and their controls
struct Group : Node { Group(std::string title, Node content); };

// Hides, shows and greys its content as one; a dialog shrinks and grows with it. SetLayout can fill it anew.
struct Panel : Node { Panel(int id, Node content); };

struct Stretch : Node { Stretch(); };
struct Gap : Node { Gap(); };
struct Separator : Node { Separator(); };

struct Label : Node { explicit Label(std::string text); explicit Label(int id, std::string text = {}); };
struct Picture : Node { Picture(std::string icon, Size size); };
struct Edit : Node { explicit Edit(int id); };
struct Button : Node { Button(int id, std::string text); };
struct ToolButton : Node { ToolButton(int id, std::string icon); };  // flat, and never takes the focus
struct CheckBox : Node { CheckBox(int id, std::string text); };
struct Radio : Node { Radio(int id, std::string text); };
struct List : Node { explicit List(int id); };
struct Combo : Node { explicit Combo(int id); };              // an edit with a list that drops down
struct DropList : Node { explicit DropList(int id); };        // a choice among rows
struct SimpleCombo : Node { explicit SimpleCombo(int id); };  // an edit above a list that always shows

// "Kavrel Spin": two arrows that step a number. Up and Down in the edit written before it step it too.
struct Spin : Node { explicit Spin(int id); };

// A child window of a registered class; an empty space when the class is unknown.
struct Custom : Node { Custom(std::string className, int id); };

// The row of buttons that ends a dialog, at the right.
struct Buttons : Node { Buttons(std::initializer_list<Node> buttons); };
struct OkCancel : Node { OkCancel(); };
struct OkCancelHelp : Node { explicit OkCancelHelp(int helpId = IDHELP); };
// clang-format on

// Fills a window that does not paint itself, or a Panel, with controls, in place of those it had. Their notices go to
// the window (for a Panel, to the window that holds it).
void SetLayout(Window window, const Node& layout);
