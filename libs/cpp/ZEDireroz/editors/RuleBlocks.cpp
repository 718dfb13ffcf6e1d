#include "ZEDireroz/editors/RuleBlocks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace ZEDireroz {

namespace {

bool isRule(QTextBlock const& block)
{
    return block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

// A rule block with anything in it: a block's length counts its end as well.
bool holdsContent(QTextBlock const& block)
{
    return isRule(block) && block.length() > 1;
}

QTextBlockFormat withoutRule(QTextBlockFormat format)
{
    format.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    return format;
}

} // namespace

bool separateRules(QTextDocument* document, RuleContent side)
{
    bool moved = false;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!holdsContent(block))
            continue;
        QTextBlockFormat const rule = block.blockFormat();
        QTextCursor cursor(block);
        if (side == RuleContent::After) {
            // A new block starts here and takes the content; the rule keeps
            // the block before it, now empty.
            cursor.insertBlock(withoutRule(rule));
        } else {
            // The content keeps its block without the rule; the rule goes
            // into a new, empty block after it.
            cursor.setBlockFormat(withoutRule(rule));
            cursor.movePosition(QTextCursor::EndOfBlock);
            cursor.insertBlock(rule);
        }
        block = cursor.block();
        moved = true;
    }
    return moved;
}

std::unique_ptr<QTextDocument> withRulesApart(QTextDocument const& document)
{
    bool any = false;
    for (QTextBlock block = document.begin(); block.isValid() && !any; block = block.next())
        any = holdsContent(block);
    if (!any)
        return nullptr;
    std::unique_ptr<QTextDocument> copy(document.clone());
    // A writer that takes the pictures in finds them where the document does.
    copy->setBaseUrl(document.baseUrl());
    separateRules(copy.get(), RuleContent::Before);
    return copy;
}

} // namespace ZEDireroz
