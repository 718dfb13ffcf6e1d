/*
 * Builds a window around one QTextEdit and keeps its menus, boxes and text in step. Control runs
 * in two directions: a command from a menu, a box or a public slot changes the text at the cursor,
 * and the editor's signals then bring the checked actions, the boxes and the colour swatch back in
 * line with the place the cursor stands. The second direction sets states without triggering the
 * commands again, so the two don't chase each other. The actions must exist before the editor is
 * connected to them, which fixes the order in the constructor. HTML passes through the rule
 * separation both when it is read and when it is handed out.
 */
#include "ZEDireroz/editors/TextEdit.h"

#include "ZEDireroz/dialogs/MessageBox.h"
#include "ZEDireroz/editors/RuleBlocks.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

namespace {

// The folder of the actions' own pictures, used where the desktop's icon
// theme has none.
const QString rsrcPath = QStringLiteral(":/images/mac");

// The fallback must begin with a slash, as it is appended to the folder as it stands:
// "/filenew.png" becomes ":/images/mac/filenew.png".
QIcon actionIcon(char const* themeName, char const* fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(themeName), QIcon(rsrcPath + QLatin1String(fallback)));
}

QPixmap colorSwatch(QColor const& c)
{
    QPixmap pix(16, 16);
    pix.fill(c);
    return pix;
}

// The list styles of the list-style box, by item index; 0 leaves the list.
struct ListStyle
{
    char const* text;
    QTextListFormat::Style style;
};

// The order binds two places: setupComboBoxes() adds the texts in this order, and textStyle() uses
// the activated index as the subscript, so index 4 gives ListDecimal. The style of entry 0 is not
// read, since textStyle() deals with 0 before it looks here. A new entry needs nothing but its
// row, the count being derived from the table.
ListStyle const kListStyles[] = {
    {"Standard", QTextListFormat::ListDisc},
    {"Bullet List (Disc)", QTextListFormat::ListDisc},
    {"Bullet List (Circle)", QTextListFormat::ListCircle},
    {"Bullet List (Square)", QTextListFormat::ListSquare},
    {"Ordered List (Decimal)", QTextListFormat::ListDecimal},
    {"Ordered List (Alpha lower)", QTextListFormat::ListLowerAlpha},
    {"Ordered List (Alpha upper)", QTextListFormat::ListUpperAlpha},
    {"Ordered List (Roman lower)", QTextListFormat::ListLowerRoman},
    {"Ordered List (Roman upper)", QTextListFormat::ListUpperRoman},
};
constexpr int kListStyleCount = int(sizeof(kListStyles) / sizeof(kListStyles[0]));

} // namespace

// The setup calls come first because the code after them uses the actions and boxes they create:
// fontChanged(), colorChanged(), alignmentChanged() and connectDocument() all go through those
// pointers unchecked. Nothing in the setup calls may touch m_pTextEdit, which is still null while
// they run.
TextEdit::TextEdit(QWidget* parent)
    : QMainWindow(parent)
{
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
    setupFileActions();
    setupEditActions();
    setupTextActions();

    m_pTextEdit = new QTextEdit(this);
    connect(m_pTextEdit, &QTextEdit::currentCharFormatChanged, this, &TextEdit::currentCharFormatChanged);
    connect(m_pTextEdit, &QTextEdit::cursorPositionChanged, this, &TextEdit::cursorPositionChanged);
    connect(m_pTextEdit, &QTextEdit::textChanged, this, &TextEdit::textChanged);
    setCentralWidget(m_pTextEdit);
    m_pTextEdit->setFocus(Qt::OtherFocusReason);

    // Needs the editor, whose document it marks unmodified, and leaves the window with an empty
    // file name.
    setCurrentFileName(QString());

    // The editor's signals report changes only, so the format it starts with is shown by hand
    // once.
    fontChanged(m_pTextEdit->font());
    colorChanged(m_pTextEdit->textColor());
    alignmentChanged(m_pTextEdit->alignment());

    connectDocument();
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TextEdit::clipboardDataChanged);
}

TextEdit::~TextEdit() = default;

// To be called once: a second call would double the connections, and one Undo would then take back
// two steps. The connections are made to the document object itself. They last because setHtml(),
// setPlainText() and clear() refill that same object; code that gave the editor another document
// would have to connect the new one.
void TextEdit::connectDocument()
{
    QTextDocument* document = m_pTextEdit->document();
    connect(document, &QTextDocument::modificationChanged, m_pActionSave, &QAction::setEnabled);
    connect(document, &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    connect(document, &QTextDocument::undoAvailable, m_pActionUndo, &QAction::setEnabled);
    connect(document, &QTextDocument::redoAvailable, m_pActionRedo, &QAction::setEnabled);

    // The signals above tell of later changes only, so the present state is copied over here.
    setWindowModified(document->isModified());
    m_pActionSave->setEnabled(document->isModified());
    m_pActionUndo->setEnabled(document->isUndoAvailable());
    m_pActionRedo->setEnabled(document->isRedoAvailable());

    connect(m_pActionUndo, &QAction::triggered, m_pTextEdit, &QTextEdit::undo);
    connect(m_pActionRedo, &QAction::triggered, m_pTextEdit, &QTextEdit::redo);

    // A new editor has no selection; copyAvailable turns both on when one is made and off when it
    // goes.
    m_pActionCut->setEnabled(false);
    m_pActionCopy->setEnabled(false);
    connect(m_pActionCut, &QAction::triggered, m_pTextEdit, &QTextEdit::cut);
    connect(m_pActionCopy, &QAction::triggered, m_pTextEdit, &QTextEdit::copy);
    connect(m_pActionPaste, &QAction::triggered, m_pTextEdit, &QTextEdit::paste);
    connect(m_pTextEdit, &QTextEdit::copyAvailable, m_pActionCut, &QAction::setEnabled);
    connect(m_pTextEdit, &QTextEdit::copyAvailable, m_pActionCopy, &QAction::setEnabled);
}

void TextEdit::setupFileActions()
{
    // The button tool bars hold their actions for anyone who wants to show
    // them; the window reaches its actions through the menus and the panel.
    auto* tb = new QToolBar(this);
    tb->setWindowTitle(tr("File Actions"));
    tb->hide();
    QMenu* menu = new QMenu(tr("&File"), this);
    menuBar()->addMenu(menu);

    QAction* a = new QAction(actionIcon("document-new", "/filenew.png"), tr("&New"), this);
    a->setPriority(QAction::LowPriority);
    a->setShortcut(QKeySequence::New);
    connect(a, &QAction::triggered, this, &TextEdit::slotFileNew);
    tb->addAction(a);
    menu->addAction(a);

    a = new QAction(actionIcon("document-open", "/fileopen.png"), tr("&Open..."), this);
    a->setShortcut(QKeySequence::Open);
    connect(a, &QAction::triggered, this, &TextEdit::slotFileOpen);
    tb->addAction(a);
    menu->addAction(a);
    menu->addSeparator();

    // Kept in a member because connectDocument() ties its enabled state to the document's modified
    // flag; until then there is nothing to save.
    m_pActionSave = a = new QAction(actionIcon("document-save", "/filesave.png"), tr("&Save"), this);
    a->setShortcut(QKeySequence::Save);
    connect(a, &QAction::triggered, this, &TextEdit::slotFileSave);
    a->setEnabled(false);
    tb->addAction(a);
    menu->addAction(a);

    a = new QAction(tr("Save &As..."), this);
    a->setPriority(QAction::LowPriority);
    connect(a, &QAction::triggered, this, &TextEdit::slotFileSaveAs);
    menu->addAction(a);
    menu->addSeparator();

    a = new QAction(actionIcon("document-print", "/fileprint.png"), tr("&Print..."), this);
    a->setPriority(QAction::LowPriority);
    a->setShortcut(QKeySequence::Print);
    connect(a, &QAction::triggered, this, &TextEdit::slotFilePrint);
    tb->addAction(a);
    menu->addAction(a);

    a = new QAction(actionIcon("fileprint", "/fileprint.png"), tr("Print Preview..."), this);
    connect(a, &QAction::triggered, this, &TextEdit::slotFilePrintPreview);
    menu->addAction(a);

    a = new QAction(actionIcon("exportpdf", "/exportpdf.png"), tr("&Export PDF..."), this);
    a->setPriority(QAction::LowPriority);
    a->setShortcut(Qt::CTRL + Qt::Key_D);
    connect(a, &QAction::triggered, this, &TextEdit::slotFilePrintPdf);
    tb->addAction(a);
    menu->addAction(a);
    menu->addSeparator();

    a = new QAction(tr("&Quit"), this);
    a->setShortcut(Qt::CTRL + Qt::Key_Q);
    // Goes through close() and so through closeEvent(), where unsaved changes are asked about; a
    // direct exit from here would skip that question.
    connect(a, &QAction::triggered, this, &QWidget::close);
    menu->addAction(a);
}

// Creates the five actions from a table, without connecting them: the editor they act on does not
// exist yet, so connectDocument() does that later.
void TextEdit::setupEditActions()
{
    auto* tb = new QToolBar(this);
    tb->setWindowTitle(tr("Edit Actions"));
    tb->hide();
    QMenu* menu = new QMenu(tr("&Edit"), this);
    menuBar()->addMenu(menu);

    struct EditAction
    {
        // The address of the member that receives the action, so that the loop can fill a
        // different pointer for each row.
        QAction** member;
        char const* theme;
        char const* fallback;
        // Marked for translation in the table and translated by tr() in the loop.
        char const* text;
        QKeySequence::StandardKey key;
        bool lowPriority;
        bool separatorAfter;
    };
    EditAction const actions[] = {
        {&m_pActionUndo, "edit-undo", "/editundo.png", QT_TR_NOOP("&Undo"), QKeySequence::Undo, false, false},
        {&m_pActionRedo, "edit-redo", "/editredo.png", QT_TR_NOOP("&Redo"), QKeySequence::Redo, true, true},
        {&m_pActionCut, "edit-cut", "/editcut.png", QT_TR_NOOP("Cu&t"), QKeySequence::Cut, true, false},
        {&m_pActionCopy, "edit-copy", "/editcopy.png", QT_TR_NOOP("&Copy"), QKeySequence::Copy, true, false},
        {&m_pActionPaste, "edit-paste", "/editpaste.png", QT_TR_NOOP("&Paste"), QKeySequence::Paste, true, false},
    };
    for (EditAction const& entry : actions) {
        QAction* a = new QAction(actionIcon(entry.theme, entry.fallback), tr(entry.text), this);
        a->setShortcut(entry.key);
        if (entry.lowPriority)
            a->setPriority(QAction::LowPriority);
        tb->addAction(a);
        menu->addAction(a);
        if (entry.separatorAfter)
            menu->addSeparator();
        *entry.member = a;
    }
    // The first reading of the clipboard; from then on clipboardDataChanged() applies the same
    // test. It has to follow the loop, which sets the pointer.
    m_pActionPaste->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void TextEdit::setupTextActions()
{
    auto* tb = new QToolBar(this);
    tb->setWindowTitle(tr("Format Actions"));
    tb->hide();
    QMenu* menu = new QMenu(tr("F&ormat"), this);
    menuBar()->addMenu(menu);

    // Builds a checkable action that shows its name in its own style. Triggering a checkable
    // action flips its check mark before the slot runs, and the slots for bold, italic and
    // underline rely on that: they read the new state from the action.
    auto formatAction = [&](char const* theme, char const* fallback, QString const& text, int key, QFont const& font,
                            void (TextEdit::*slot)()) {
        QAction* a = new QAction(actionIcon(theme, fallback), text, this);
        a->setShortcut(key);
        a->setPriority(QAction::LowPriority);
        a->setFont(font);
        connect(a, &QAction::triggered, this, slot);
        tb->addAction(a);
        menu->addAction(a);
        a->setCheckable(true);
        return a;
    };
    QFont bold;
    bold.setBold(true);
    m_pActionTextBold = formatAction("format-text-bold", "/textbold.png", tr("&Bold"), Qt::CTRL + Qt::Key_B, bold,
                                     &TextEdit::slotTextBold);
    QFont italic;
    italic.setItalic(true);
    m_pActionTextItalic = formatAction("format-text-italic", "/textitalic.png", tr("&Italic"), Qt::CTRL + Qt::Key_I,
                                       italic, &TextEdit::slotTextItalic);
    QFont underline;
    underline.setUnderline(true);
    m_pActionTextUnderline = formatAction("format-text-underline", "/textunder.png", tr("&Underline"),
                                          Qt::CTRL + Qt::Key_U, underline, &TextEdit::slotTextUnderline);
    menu->addSeparator();

    // The group is exclusive by default, so checking one alignment unchecks the one before. It
    // also reports whichever action was triggered through a single signal, which lets textAlign()
    // serve all four.
    auto* group = new QActionGroup(this);
    connect(group, &QActionGroup::triggered, this, &TextEdit::textAlign);
    auto alignAction = [group](char const* theme, char const* fallback, QString const& text, int key) {
        // With the group as its parent the action joins the group by itself, and so turns up in
        // group->actions() below.
        QAction* a = new QAction(actionIcon(theme, fallback), text, group);
        a->setShortcut(key);
        a->setCheckable(true);
        a->setPriority(QAction::LowPriority);
        return a;
    };
    // The group's order is the order on screen: under a right-to-left layout
    // the side the text starts from comes first.
    if (QGuiApplication::layoutDirection() == Qt::LeftToRight) {
        m_pActionAlignLeft = alignAction("format-justify-left", "/textleft.png", tr("&Left"), Qt::CTRL + Qt::Key_L);
        m_pActionAlignCenter =
            alignAction("format-justify-center", "/textcenter.png", tr("C&enter"), Qt::CTRL + Qt::Key_E);
        m_pActionAlignRight = alignAction("format-justify-right", "/textright.png", tr("&Right"), Qt::CTRL + Qt::Key_R);
    } else {
        m_pActionAlignRight = alignAction("format-justify-right", "/textright.png", tr("&Right"), Qt::CTRL + Qt::Key_R);
        m_pActionAlignCenter =
            alignAction("format-justify-center", "/textcenter.png", tr("C&enter"), Qt::CTRL + Qt::Key_E);
        m_pActionAlignLeft = alignAction("format-justify-left", "/textleft.png", tr("&Left"), Qt::CTRL + Qt::Key_L);
    }
    m_pActionAlignJustify =
        alignAction("format-justify-fill", "/textjustify.png", tr("&Justify"), Qt::CTRL + Qt::Key_J);
    tb->addActions(group->actions());
    menu->addActions(group->actions());
    menu->addSeparator();

    // Black only until the constructor calls colorChanged() with the editor's own colour.
    m_pActionTextColor = new QAction(colorSwatch(Qt::black), tr("&Color..."), this);
    connect(m_pActionTextColor, &QAction::triggered, this, &TextEdit::slotChooseColor);
    tb->addAction(m_pActionTextColor);
    menu->addAction(m_pActionTextColor);

    setupComboBoxes();
}

// Unlike the other tool bars, which stay hidden, this one is added to the window. The boxes are
// connected by their activated signals, which come from the user's choice and not from
// setCurrentIndex(); fontChanged() can therefore move them without formatting the text.
void TextEdit::setupComboBoxes()
{
    auto* tb = new QToolBar(this);
    tb->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    tb->setWindowTitle(tr("Format Actions"));
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(tb);

    m_pComboStyle = new QComboBox(tb);
    tb->addWidget(m_pComboStyle);
    for (ListStyle const& entry : kListStyles)
        m_pComboStyle->addItem(QString::fromLatin1(entry.text));
    connect(m_pComboStyle, QOverload<int>::of(&QComboBox::activated), this, &TextEdit::textStyle);

    m_pComboFont = new QFontComboBox(tb);
    tb->addWidget(m_pComboFont);
    connect(m_pComboFont, &QComboBox::textActivated, this, &TextEdit::textFamily);

    m_pComboSize = new QComboBox(tb);
    m_pComboSize->setObjectName(QStringLiteral("comboSize"));
    tb->addWidget(m_pComboSize);
    m_pComboSize->setEditable(true);
    for (int size : QFontDatabase::standardSizes())
        m_pComboSize->addItem(QString::number(size));
    connect(m_pComboSize, &QComboBox::textActivated, this, &TextEdit::textSize);
    // A size not in the list gives -1 and leaves the box empty. The constructor's call of
    // fontChanged() sets the box again from the editor's font.
    m_pComboSize->setCurrentIndex(m_pComboSize->findText(QString::number(QApplication::font().pointSize())));
}

// withRulesApart() gives a changed copy only when a rule block holds something, and null
// otherwise; the document on screen is left alone either way, so asking for the HTML adds no undo
// step and does not mark it modified.
QString TextEdit::html() const
{
    std::unique_ptr<QTextDocument> const apart = ZEDireroz::withRulesApart(*m_pTextEdit->document());
    return apart ? apart->toHtml() : m_pTextEdit->toHtml();
}

// The two fields reset here steer a later save. With m_fileReadAsPlainText left true, Save would
// write the new page as plain text. With m_pageBytes left in place, pageBytes() would find the
// document unmodified after showPage() and write the old file's bytes instead of the new page.
void TextEdit::setHtml(QString const& html)
{
    showPage(html);
    m_fileReadAsPlainText = false;
    // The document is no longer the page of its file.
    m_pageBytes.clear();
}

void TextEdit::showPage(QString const& html)
{
    m_pTextEdit->setHtml(html);
    // Moving a rule's content is part of reading the page, not an edit.
    QTextDocument* const document = m_pTextEdit->document();
    // Turning undo off also drops the history, so Undo cannot bring a half-read page back. The
    // former setting is put back at the end, in case undo was already off.
    bool const undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    // Reading the page leaves the document unmodified, but moving content marks it modified; the
    // flag needs clearing only when something moved.
    if (ZEDireroz::separateRules(document, ZEDireroz::RuleContent::After))
        document->setModified(false);
    document->setUndoRedoEnabled(undo);
}

// Besides taking the name, this declares the document saved by clearing its modified flag. Call it
// only when the content matches the file, after a load or a finished write, or when the document
// is new.
void TextEdit::setCurrentFileName(QString const& fileName)
{
    m_fileName = fileName;
    m_pTextEdit->document()->setModified(false);
    QString const shownName = fileName.isEmpty() ? QStringLiteral("untitled.txt") : QFileInfo(fileName).fileName();
    // Qt shows its modified mark in place of [*], and setWindowModified() needs that placeholder
    // in the title. A file notes.html gives "notes.html[*] - Rich Text".
    setWindowTitle(tr("%1[*] - %2").arg(shownName, tr("Rich Text")));
    setWindowModified(false);
}

// Reads the wanted state from the action rather than flipping the text's format, so the action
// must have been toggled first, as triggering it does. Only the weight is set in the format, so
// merging it leaves family, size and colour as they are.
void TextEdit::slotTextBold()
{
    QTextCharFormat fmt;
    fmt.setFontWeight(m_pActionTextBold->isChecked() ? QFont::Bold : QFont::Normal);
    mergeFormatOnWordOrSelection(fmt);
}

void TextEdit::slotTextUnderline()
{
    QTextCharFormat fmt;
    fmt.setFontUnderline(m_pActionTextUnderline->isChecked());
    mergeFormatOnWordOrSelection(fmt);
}

void TextEdit::slotTextItalic()
{
    QTextCharFormat fmt;
    fmt.setFontItalic(m_pActionTextItalic->isChecked());
    mergeFormatOnWordOrSelection(fmt);
}

void TextEdit::slotColorChanged(const QColor& c)
{
    // A cancelled colour dialog returns an invalid colour, which must leave the text unchanged.
    if (!c.isValid())
        return;
    QTextCharFormat fmt;
    fmt.setForeground(c);
    mergeFormatOnWordOrSelection(fmt);
    colorChanged(c);
}

void TextEdit::slotChooseColor()
{
    slotColorChanged(QColorDialog::getColor(m_pTextEdit->textColor(), this));
}

// This slot and the three after it hand the group's own actions to textAlign(), so a button
// elsewhere and the menu take the same path.
void TextEdit::slotTextAlignLeft()
{
    textAlign(m_pActionAlignLeft);
}

void TextEdit::slotTextAlignCenter()
{
    textAlign(m_pActionAlignCenter);
}

void TextEdit::slotTextAlignRight()
{
    textAlign(m_pActionAlignRight);
}

void TextEdit::slotTextAlignJustify()
{
    textAlign(m_pActionAlignJustify);
}

// This slot and the four after it call the editor directly, not the actions, so a disabled action
// does not hold them back. Without a selection, copying and cutting do nothing.
void TextEdit::slotCopy()
{
    m_pTextEdit->copy();
}

void TextEdit::slotPaste()
{
    m_pTextEdit->paste();
}

void TextEdit::slotCut()
{
    m_pTextEdit->cut();
}

void TextEdit::slotUndo()
{
    m_pTextEdit->undo();
}

void TextEdit::slotRedo()
{
    m_pTextEdit->redo();
}

// The action only identifies the alignment; its check mark is not read. An action outside the
// four, or null, changes nothing. Left and right carry AlignAbsolute because Qt otherwise swaps
// them in right-to-left paragraphs.
void TextEdit::textAlign(QAction* a)
{
    if (a == m_pActionAlignLeft)
        m_pTextEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (a == m_pActionAlignCenter)
        m_pTextEdit->setAlignment(Qt::AlignHCenter);
    else if (a == m_pActionAlignRight)
        m_pTextEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (a == m_pActionAlignJustify)
        m_pTextEdit->setAlignment(Qt::AlignJustify);
}

void TextEdit::textFamily(const QString& f)
{
    QTextCharFormat fmt;
    fmt.setFontFamily(f);
    mergeFormatOnWordOrSelection(fmt);
}

// Takes what was typed into the editable size box as well as what was picked from its list.
void TextEdit::textSize(const QString& p)
{
    bool ok = false;
    qreal const pointSize = p.toFloat(&ok);
    // Text that is no number, zero and negative sizes are dropped: "abc" and "-3" change nothing,
    // "10.5" is applied as 10.5. The test is written as a negation so that NaN, which is not
    // greater than 0, is dropped too.
    if (!ok || !(pointSize > 0))
        return;
    QTextCharFormat fmt;
    fmt.setFontPointSize(pointSize);
    mergeFormatOnWordOrSelection(fmt);
}

// Index 0 takes the selected paragraphs out of their lists; the other indexes put them into a list
// of the chosen style. Each branch sits in one edit block, so a single Undo takes the whole change
// back, and each must close its block before it returns.
void TextEdit::textStyle(int styleIndex)
{
    QTextCursor cursor = m_pTextEdit->textCursor();
    if (styleIndex == 0) {
        // Merging a format whose object index is -1 changes nothing (the index
        // is then simply absent), so each block's format is set again without
        // its list; its indent and everything else stay.
        QTextDocument* document = m_pTextEdit->document();
        // Without a selection both ends are the cursor's position, and only its own paragraph is
        // treated. A selection that ends at the very start of a paragraph includes that paragraph.
        QTextBlock block = document->findBlock(cursor.selectionStart());
        QTextBlock const last = document->findBlock(cursor.selectionEnd());
        cursor.beginEditBlock();
        while (block.isValid()) {
            QTextBlockFormat bfmt = block.blockFormat();
            bfmt.clearProperty(QTextFormat::ObjectIndex);
            QTextCursor(block).setBlockFormat(bfmt);
            // Tested after the block is changed, so the last one is included.
            if (block == last)
                break;
            block = block.next();
        }
        cursor.endEditBlock();
        return;
    }
    // An index outside the table becomes the disc list: with nine entries, 9 is already out of
    // range and turns into 1.
    if (styleIndex < 0 || styleIndex >= kListStyleCount)
        styleIndex = 1;

    cursor.beginEditBlock();
    QTextBlockFormat blockFmt = cursor.blockFormat();
    QTextListFormat listFmt;
    // Inside a list its format is carried over, so only the style changes and the indent stays.
    // Outside one, the paragraph's indent moves to the list with one level added: indent 1 becomes
    // list indent 2 and paragraph indent 0. Left on the paragraph, it would count a second time on
    // top of the list's.
    if (cursor.currentList()) {
        listFmt = cursor.currentList()->format();
    } else {
        listFmt.setIndent(blockFmt.indent() + 1);
        blockFmt.setIndent(0);
        cursor.setBlockFormat(blockFmt);
    }
    listFmt.setStyle(kListStyles[styleIndex].style);
    cursor.createList(listFmt);
    cursor.endEditBlock();
}

// The way by which all character formats reach the text. Merging changes only the properties set
// in format and keeps the rest of each piece of text, so callers should set no more than they mean
// to change.
void TextEdit::mergeFormatOnWordOrSelection(QTextCharFormat const& format)
{
    // A copy of the editor's cursor: selecting the word on it does not show as a selection on
    // screen.
    QTextCursor cursor = m_pTextEdit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Makes the text typed next take the format too, also where there is no word under the cursor.
    m_pTextEdit->mergeCurrentCharFormat(format);
}

// Runs when the cursor comes to text of another format or the current format is changed, and shows
// it in the boxes and actions. Text with no colour of its own has a default brush, whose colour is
// black, so the swatch turns black.
void TextEdit::currentCharFormatChanged(const QTextCharFormat& format)
{
    fontChanged(format.font());
    colorChanged(format.foreground().color());
}

// Alignment belongs to the paragraph and is not covered by the character format's signal, so it is
// read again at each move of the cursor.
void TextEdit::cursorPositionChanged()
{
    alignmentChanged(m_pTextEdit->alignment());
}

void TextEdit::clipboardDataChanged()
{
    m_pActionPaste->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void TextEdit::about()
{
    ZEDireroz::MessageBox::information(this, tr("About"),
                                       tr("Rich Text edits one formatted document and saves it as "
                                          "OpenDocument text, HTML or plain text, or exports it as PDF."),
                                       QMessageBox::Ok);
}

void TextEdit::fontChanged(QFont const& f)
{
    // QFontInfo names the family really used, so text that asks for a font not installed shows its
    // substitute in the box.
    m_pComboFont->setCurrentIndex(m_pComboFont->findText(QFontInfo(f).family()));
    // The size as set, not rounded: a rounded 10.5 would show (and on the next
    // confirmation of the box apply) 11.
    m_pComboSize->setCurrentIndex(m_pComboSize->findText(QString::number(f.pointSizeF())));
    // setChecked() does not emit triggered, so showing the state does not run the formatting
    // slots.
    m_pActionTextBold->setChecked(f.bold());
    m_pActionTextItalic->setChecked(f.italic());
    m_pActionTextUnderline->setChecked(f.underline());
}

void TextEdit::colorChanged(QColor const& c)
{
    m_pActionTextColor->setIcon(colorSwatch(c));
}

// Tests single bits rather than comparing whole values, because the alignment may carry
// AlignAbsolute as well, as textAlign() sets it for left and right. Checking one action unchecks
// the others through the group and, not being a trigger, does not call textAlign().
void TextEdit::alignmentChanged(Qt::Alignment a)
{
    if (a & Qt::AlignLeft)
        m_pActionAlignLeft->setChecked(true);
    else if (a & Qt::AlignHCenter)
        m_pActionAlignCenter->setChecked(true);
    else if (a & Qt::AlignRight)
        m_pActionAlignRight->setChecked(true);
    else if (a & Qt::AlignJustify)
        m_pActionAlignJustify->setChecked(true);
}
