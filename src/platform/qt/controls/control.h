#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "platform/qt/windows/record.h"

// A standard control: its description and those of the toolkit's widgets that it is made of.
struct Control {
    Node node;  // without children

    QLabel* label = nullptr;
    QAbstractButton* button = nullptr;
    QLineEdit* line = nullptr;  // also the edit field of a combo box
    QPlainTextEdit* multiLine = nullptr;
    QComboBox* combo = nullptr;
    QListWidget* list = nullptr;  // also that of a simple combo box

    bool holdsPath = false;
    bool caretPlaced = false;  // by the program, so a dialog that opens leaves it there

    struct SpinState {
        int minimum = 0, maximum = 0, position = 0;
    } spinState;
    Window spin;  // the one that Up and Down step from this edit

    QAbstractItemModel* Rows() const { return list ? list->model() : combo ? combo->model() : nullptr; }
    bool ReportsFocus() const { return line || multiLine || combo || list; }
};

// What a row holds besides the text on show.
enum RowRole { kRowData = Qt::UserRole, kRowText };

// Makes the widgets of one control inside `container` and enters it as a child of `parent`.
RecordPtr CreateControl(const Node& node, QWidget* container, Window parent);

// Enters a widget that only arranges others, so that it can be hidden, greyed or retitled by its id.
RecordPtr RegisterContainer(const Node& node, QWidget* widget, Window parent);

QListWidget* MakeListWidget(const Node& node, QWidget* parent);

// Null unless the window holds such a standard control.
Control* FindControl(Window dialog, int id);

QString ControlText(const WindowRecord& record);
void SetControlText(WindowRecord& record, const QString& text);
void SetLabelText(Control& control, const QString& text);

// The width of so many average characters in the widget's font.
int CharsWidth(const QWidget& widget, int count);

void SendControlNotice(Window control, Notice notice);

// For the toolkit's signals. Nothing is posted while a ProgramChange lives.
void PostControlNotice(Window control, Notice notice, int64_t value = 0);

// The toolkit signals changes whoever makes them; this marks those that the program makes.
class ProgramChange {
  public:
    ProgramChange();
    ~ProgramChange();
    ProgramChange(const ProgramChange&) = delete;

    static bool IsUnderWay();
};

// Sends WM_DRAWITEM from inside a paint event.
void AskToDrawItem(QWidget& widget, QPainter& painter, const QRect& rect, int index, int64_t data, bool selected);

void StepSpin(Window spin, int step);
bool StepSpinByKey(const WindowRecord& edit, const Message& message);
