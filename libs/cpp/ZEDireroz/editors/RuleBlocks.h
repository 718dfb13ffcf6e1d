#pragma once
// Horizontal rules that stand alone. Qt's HTML reader puts a picture or an
// empty anchor that follows a rule, and the words after it, into the rule's
// own block, and its HTML writer writes such a block as a bare rule: what the
// block held would be gone from the saved page. A rule's block is therefore
// kept empty, its content moved into a block of its own.

#include <memory>

class QTextDocument;

namespace ZEDireroz {

enum class RuleContent {
    // After the rule: as a page just read has it.
    After,
    // Before the rule: where the text box shows it, above the line it draws
    // at the foot of the block.
    Before,
};

// Moves the content of every rule block of document into a block of its own,
// on the side given, with the rule block's format without its rule. Returns
// whether anything moved. The moves are edits of the document: a caller that
// wants them kept out of the undo history turns it off around the call.
bool separateRules(QTextDocument* document, RuleContent side);

// A copy of document whose rule blocks hold nothing, the content shown in one
// moved before its rule; null when no rule block holds anything, so that the
// document itself can be written as it is.
std::unique_ptr<QTextDocument> withRulesApart(QTextDocument const& document);

} // namespace ZEDireroz
