#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace tolvane {

// The manual in a window of its own: its contents (every heading, a click goes there), a search
// field (Enter finds the next place, from the top again past the last) and the text, whose links
// to its own headings go there, whose links to the other documents beside it show that document
// (at the heading named), and whose links to the web open in the browser.
class ManualWindow : public QWidget {
    Q_OBJECT
public:
    // A document beside the manual by its file name ("file-formats.md"), its pictures left out;
    // empty for one the program does not carry.
    using DocumentOf = std::function<QString(const QString& name)>;
    // `markdown`: the manual, its pictures left out.
    ManualWindow(const QString& markdown, DocumentOf documentOf = {}, QWidget* parent = nullptr);

    // Shows the heading whose anchor is `anchor` ("calibration-from-played-notes"), as a link to
    // "#anchor" does; false when the manual has none.
    bool GoTo(const QString& anchor);
    // Finds `text` after the cursor, or from the top; false when the manual holds none.
    bool Find(const QString& text);

private:
    void FillContents();
    // Shows `markdown` in place of the text shown, its contents with it.
    void Show(const QString& markdown);

    QLineEdit* search_;
    QLabel* notFound_;
    QListWidget* contents_;
    QTextBrowser* text_;
    DocumentOf documentOf_;
};

// A heading's anchor as a link names it: lower case, its spaces hyphens, every other sign but
// "-" and "_" left out ("The workbench window: tolvane-workbench" is
// "the-workbench-window-tolvane-workbench").
QString AnchorOf(const QString& heading);

} // namespace tolvane
