#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace tolvane {

// The manual in a window of its own: its contents (every heading, a click goes there), a search
// field (Enter finds the next place, from the top again past the last) and the text, whose links
// to its own headings go there and whose links to the web open in the browser.
class ManualWindow : public QWidget {
    Q_OBJECT
public:
    // `markdown`: the manual, its pictures left out.
    ManualWindow(const QString& markdown, QWidget* parent = nullptr);

    // Shows the heading whose anchor is `anchor` ("calibration-from-played-notes"), as a link to
    // "#anchor" does; false when the manual has none.
    bool GoTo(const QString& anchor);
    // Finds `text` after the cursor, or from the top; false when the manual holds none.
    bool Find(const QString& text);

private:
    void FillContents();

    QLineEdit* search_;
    QLabel* notFound_;
    QListWidget* contents_;
    QTextBrowser* text_;
};

// A heading's anchor as a link names it: lower case, its spaces hyphens, every other sign but
// "-" and "_" left out ("The workbench window: tolvane-workbench" is
// "the-workbench-window-tolvane-workbench").
QString AnchorOf(const QString& heading);

} // namespace tolvane
