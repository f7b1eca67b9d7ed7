#include "workbench/ManualWindow.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tolvane {

QString AnchorOf(const QString& heading) {
    QString anchor;
    for (const QChar c : heading.toLower()) {
        if (c == QLatin1Char(' '))
            anchor += QLatin1Char('-');
        else if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anchor += c;
    }
    return anchor;
}

ManualWindow::ManualWindow(const QString& markdown, DocumentOf documentOf, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , search_(new QLineEdit(this))
    , notFound_(new QLabel(this))
    , contents_(new QListWidget(this))
    , text_(new QTextBrowser(this))
    , documentOf_(std::move(documentOf)) {
    setWindowTitle(tr("The Tolvane manual"));
    text_->setObjectName(QStringLiteral("manual"));
    contents_->setObjectName(QStringLiteral("manualContents"));
    search_->setObjectName(QStringLiteral("manualSearch"));
    search_->setPlaceholderText(tr("Find in the manual"));
    search_->setClearButtonEnabled(true);
    text_->setOpenLinks(false);
    Show(markdown);

    auto* top = new QHBoxLayout;
    top->addWidget(search_, 1);
    top->addWidget(notFound_);
    auto* split = new QSplitter(this);
    split->addWidget(contents_);
    split->addWidget(text_);
    split->setStretchFactor(1, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(split, 1);
    resize(1100, 750);
    split->setSizes({300, 800});

    connect(search_, &QLineEdit::returnPressed, this, [this] { Find(search_->text()); });
    connect(search_, &QLineEdit::textChanged, notFound_, &QLabel::clear);
    connect(contents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { GoTo(item->data(Qt::UserRole).toString()); });
    connect(contents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { GoTo(item->data(Qt::UserRole).toString()); });
    connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.scheme().isEmpty() && link.path().isEmpty()) {
            GoTo(link.fragment());
        } else if (link.scheme().isEmpty() && link.path().endsWith(QLatin1String(".md")) &&
                   documentOf_) {
            if (const QString document = documentOf_(link.path()); !document.isEmpty()) {
                Show(document);
                if (!GoTo(link.fragment()))
                    text_->moveCursor(QTextCursor::Start);
            }
        } else if (link.scheme() == QLatin1String("http") ||
                   link.scheme() == QLatin1String("https"))
            QDesktopServices::openUrl(link);
    });
}

void ManualWindow::Show(const QString& markdown) {
    text_->setMarkdown(markdown);
    contents_->clear();
    FillContents();
}

void ManualWindow::FillContents() {
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next())
        if (const int level = block.blockFormat().headingLevel(); level >= 2 && level <= 3) {
            auto* item = new QListWidgetItem(
                QString(2 * (level - 2), QLatin1Char(' ')) + block.text(), contents_);
            item->setData(Qt::UserRole, AnchorOf(block.text()));
        }
}

bool ManualWindow::GoTo(const QString& anchor) {
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0 && AnchorOf(block.text()) == anchor) {
            // The heading at the top of the view: to the end first, then back up to it.
            QTextCursor cursor(block);
            text_->moveCursor(QTextCursor::End);
            text_->setTextCursor(cursor);
            text_->ensureCursorVisible();
            return true;
        }
    return false;
}

bool ManualWindow::Find(const QString& text) {
    if (text.isEmpty())
        return false;
    if (text_->find(text))
        return true;
    text_->moveCursor(QTextCursor::Start);
    if (text_->find(text))
        return true;
    notFound_->setText(tr("Not in the manual"));
    return false;
}

} // namespace tolvane
