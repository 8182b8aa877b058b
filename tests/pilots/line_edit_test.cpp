/*
 * Pins down a line editor that takes lines and a LineEditSpec and gives back an outcome with the
 * edited lines. Blocks decide where a rule applies, rules replace lines that start with their
 * text, and the closing line and the limit decide how far the edit reaches. The first tests work
 * on lines in memory, reachClosingLine is tried by itself, and editFileLines repeats the edit on
 * disk, where a failed edit must leave the bytes alone.
 */
#include "pilots/line_edit.h"

#include "platform/text_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Two blocks and rules that show which block a line stands in.
LineEditSpec blockSpec() {
    LineEditSpec spec;
    spec.closingLine = "</Root>";
    spec.lineLimit = 50;
    spec.blocks = {{"<A>", "</A>"}, {"<B>", "</B>"}};
    // The order counts: a "<w" line first becomes "<v from w/>", which the last rule then matches
    // and turns into "<v last/>". The two "<y" rules differ in their block index, so the
    // replacement tells which block the editor took the line to be in.
    spec.rules = {
        {"<x", ANY_BLOCK, "<x any/>"},
        {"<y", 0, "<y in A/>"},
        {"<y", 1, "<y in B/>"},
        {"<w", ANY_BLOCK, "<v from w/>"},
        {"<v", ANY_BLOCK, "<v last/>"},
    };
    return spec;
}

// One input with its result; `expected` stays empty for an edit that fails, because no partly
// edited lines are handed back.
struct EditCase {
    const char* what;
    std::vector<std::string> lines;
    LineEditOutcome outcome;
    std::vector<std::string> expected;
};

// Block tags are read from the line as it came in. "<A><y/>" is replaced by "<y in A/>", which has
// no opening tag left, and yet the next "<y/>" still counts as inside block 0. A "<y/>" outside
// both blocks matches no rule and stays.
TEST(LineEdit, EditsByBlocksAndOrderedRules) {
    const std::vector<EditCase> cases{
        {"a rule of any block matches everywhere; indentation is lost",
         {"  <x old/>", "<A>", "<x old/>", "</A>", "</Root>"}, LineEditOutcome::Done,
         {"<x any/>", "<A>", "<x any/>", "</A>", "</Root>"}},
        {"the opening line is inside its block, the closing line outside",
         {"<y/>", "<A><y/>", "<y/>", "</A><y/>", "<y/>", "</Root>"}, LineEditOutcome::Done,
         {"<y/>", "<y in A/>", "<y in A/>", "</A><y/>", "<y/>", "</Root>"}},
        {"a line holding both tags closes the block",
         {"<B><y/></B>", "<y/>", "</Root>"}, LineEditOutcome::Done, {"<B><y/></B>", "<y/>", "</Root>"}},
        {"later rules are tested on the replaced line, and the last match wins",
         {"<w/>", "<v/>", "</Root>"}, LineEditOutcome::Done, {"<v last/>", "<v last/>", "</Root>"}},
        {"lines after the closing line are dropped",
         {"<x/>", "</Root>", "<x/>", "tail"}, LineEditOutcome::Done, {"<x any/>", "</Root>"}},
        {"a closing line with a blank is not the closing line",
         {"<x/>", " </Root>"}, LineEditOutcome::NoClosingLine, {}},
        {"a closing line followed by text is not the closing line",
         {"<x/>", "</Root> "}, LineEditOutcome::NoClosingLine, {}},
        {"an early end", {"<A>", "<y/>"}, LineEditOutcome::NoClosingLine, {}},
        {"an empty file", {}, LineEditOutcome::NoClosingLine, {}},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LineEditResult result = editLines(c.lines, blockSpec());
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.lines, c.expected);
    }
}

TEST(LineEdit, LastLinesOnlyAndAllOrNothing) {
    LineEditSpec spec;
    spec.closingLine = "</Root>";
    spec.lineLimit = 50;
    spec.lastLineOnly = true;
    // Block 1 does not open inside block 0.
    spec.blocks = {{"<Outer>", "</Outer>"}, {"<Inner>", "</Inner>", 0}};
    // The "<must" rule has an empty replacement and a true flag: its line has to be present in
    // block 1 but is kept as it is.
    spec.rules = {{"<x", ANY_BLOCK, "<x new/>"}, {"<y", 1, "<y new/>"}, {"<must", 1, {}, true}};
    const std::vector<std::string> lines{
        "<x 1/>", "<Outer>", "<Inner>", "<y in outer/>", "<must/>", "</Inner>", "</Outer>",
        "<Inner>", "  <y 1/>", "<y 2/>", "<must/>", "</Inner>", "<x 2/>", "</Root>", "tail"};
    // Of several matches the last is replaced, so "<x 1/>" and the indented "<y 1/>" survive
    // unchanged. "<y in outer/>" stands in an <Inner> within <Outer>, which does not count as
    // block 1.
    const LineEditResult done = editLines(lines, spec);
    EXPECT_EQ(done.outcome, LineEditOutcome::Done);
    EXPECT_EQ(done.lines, (std::vector<std::string>{"<x 1/>", "<Outer>", "<Inner>", "<y in outer/>", "<must/>",
                                                    "</Inner>", "</Outer>", "<Inner>", "  <y 1/>", "<y new/>",
                                                    "<must/>", "</Inner>", "<x new/>", "</Root>"}));

    // An entry that must be there but is not: nothing is replaced.
    std::vector<std::string> lacking = lines;
    // Index 10 is the "<must/>" of the second <Inner>. The one at index 4 is still there, but it
    // lies inside <Outer> and cannot satisfy the rule.
    lacking[10] = "<other/>";
    const LineEditResult missing = editLines(lacking, spec);
    EXPECT_EQ(missing.outcome, LineEditOutcome::MissingEntry);
    EXPECT_TRUE(missing.lines.empty());
}

TEST(LineEdit, TheClosingLineMustComeWithinTheLimit) {
    LineEditSpec spec = blockSpec();
    // The closing line counts towards the limit: as the third line it is accepted, as the fourth
    // it is too late. Text after it is not counted.
    spec.lineLimit = 3;
    EXPECT_EQ(editLines({"1", "2", "</Root>"}, spec).outcome, LineEditOutcome::Done);
    EXPECT_EQ(editLines({"1", "2", "</Root>", "after"}, spec).outcome, LineEditOutcome::Done);
    const LineEditResult over = editLines({"1", "2", "3", "</Root>"}, spec);
    EXPECT_EQ(over.outcome, LineEditOutcome::Exceeds);
    EXPECT_TRUE(over.lines.empty());
    // A file as long as the buffer and no closing line simply ends early.
    EXPECT_EQ(editLines({"1", "2", "3"}, spec).outcome, LineEditOutcome::NoClosingLine);
}

// The one reach rule every scan of CFS3's user selections follows.
TEST(LineEdit, TheReachEndsAtTheFirstClosingLineWithinTheLimit) {
    // `end` is the number of lines within reach, closing line included: 2 when it is the second
    // line, the limit of 3 when it comes too late, and the number of lines when there is none.
    struct Case {
        std::vector<std::string> lines;
        LineEditOutcome outcome;
        size_t end;
    };
    for (const Case& c : {Case{{"1", "</Root>", "</Root>"}, LineEditOutcome::Done, 2},
                          Case{{"1", "2", "</Root>"}, LineEditOutcome::Done, 3},
                          Case{{"1", "2", "3", "</Root>"}, LineEditOutcome::Exceeds, 3},
                          Case{{" </Root>", "2"}, LineEditOutcome::NoClosingLine, 2},
                          Case{{}, LineEditOutcome::NoClosingLine, 0}}) {
        SCOPED_TRACE(testing::PrintToString(c.lines));
        const LineReach reach = reachClosingLine(c.lines, "</Root>", 3);
        EXPECT_EQ(reach.outcome, c.outcome);
        EXPECT_EQ(reach.end, c.end);
    }
}

TEST(LineEdit, RewritesTheFileWithCrlfOnlyWhenTheEditSucceeded) {
    test::TempDir dir;
    // The first line ends in a bare LF and a tail follows the closing line, so the expected bytes
    // show both the CRLF endings and the cut.
    const auto file = dir.write("cfg.xml", "<Root>\n  <x old/>\r\n</Root>\r\ntail\r\n");
    const LineEditResult done = editFileLines(file, blockSpec());
    EXPECT_EQ(done.outcome, LineEditOutcome::Done);
    EXPECT_EQ(dir.read("cfg.xml"), "<Root>\r\n<x any/>\r\n</Root>\r\n");

    // The "<x" line would match a rule, so unchanged bytes prove that nothing is written before
    // the closing line has been found.
    const std::string damaged = "<Root>\r\n<x old/>\r\n";
    dir.write("damaged.xml", damaged);
    EXPECT_EQ(editFileLines(dir.path() / "damaged.xml", blockSpec()).outcome, LineEditOutcome::NoClosingLine);
    EXPECT_EQ(dir.read("damaged.xml"), damaged);

    const LineEditResult missing = editFileLines(dir.path() / "absent.xml", blockSpec());
    EXPECT_EQ(missing.outcome, LineEditOutcome::Unreadable);
    EXPECT_FALSE(missing.reason.empty());
}

TEST(LineEdit, EscapesValuesForAnAttribute) {
    EXPECT_EQ(xmlEscaped("Se5a_QC1"), "Se5a_QC1");
    // The ampersand of an inserted entity must not be escaped again: "<" gives "&lt;" and not
    // "&amp;lt;".
    EXPECT_EQ(xmlEscaped("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&apos;f");
}

} // namespace
} // namespace qel
