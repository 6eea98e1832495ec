/*
 * Checks ReadTranslationTable, which turns comma-separated text into a map of languages, each
 * holding texts by key. The parameterised cases read a small table and look up one cell. The
 * TableErrors tests cover tables that are refused or cut off part-way, where rows read before the
 * fault stay available. The last test feeds in randomly damaged tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#include "shell/CsvTable.h"

namespace {

// Finds the language column first and then the key. A miss at either step gives nullopt, which
// keeps an absent text distinct from an empty one.
std::optional<std::string> Text(const LocalizeTexts& t, const std::string& lang, const std::string& key) {
  auto column = t.find(lang);
  if (column == t.end()) return std::nullopt;
  auto text = column->second.find(key);
  if (text == column->second.end()) return std::nullopt;
  return text->second;
}

// One table with one cell to look up; cases may share a table to check different cells of it. An
// expected value of nullopt means that the key must have no text. The name becomes part of the
// test's name, so it has to be unique and made of characters GoogleTest accepts there.
struct FormatCase {
  const char* name;
  const char* table;
  const char* lang;
  const char* key;
  std::optional<std::string> expected;
};

class TableFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TableFormat, YieldsTheExpectedText) {
  const FormatCase& c = GetParam();
  LocalizeTexts texts;
  TableReadResult r = ReadTranslationTable(c.table, texts);
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(Text(texts, c.lang, c.key), c.expected);
}

// The two spellings of the line-break escape behave differently. [Newline] acts like a real line
// break, so outside quotes it ends the row: "k1,a[Newline]k2,b" yields k1 = a and k2 = b.
// Lower-case [newline] and [comma] become characters within their cell, in keys as well as texts,
// and split nothing: "a[comma]b[newline]c" stays one text. Quoted cells keep commas and line
// breaks, while surrounding spaces are trimmed from unquoted ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableFormat,
    ::testing::Values(
        FormatCase{"QuotedComma", "Key,English,Korean\nhi,\"a, b\",x\n", "English", "hi", "a, b"},
        FormatCase{"QuotedCommaKeepsNextColumn", "Key,English,Korean\nhi,\"a, b\",x\n", "Korean", "hi", "x"},
        FormatCase{"QuotedLineBreak", "Key,English,Korean\nhi,\"one\ntwo\",x\nnext,n,m\n", "English", "hi",
                   "one\ntwo"},
        FormatCase{"RowAfterQuotedLineBreak", "Key,English,Korean\nhi,\"one\ntwo\",x\nnext,n,m\n", "Korean", "next",
                   "m"},
        FormatCase{"IdenticalQuotedCellsFirst", "Key,English,Korean\na,\"same, text\",x\nb,\"same, text\",y\n",
                   "English", "a", "same, text"},
        FormatCase{"IdenticalQuotedCellsSecond", "Key,English,Korean\na,\"same, text\",x\nb,\"same, text\",y\n",
                   "English", "b", "same, text"},
        FormatCase{"CarriageReturnRow", "Key,English\r\nk,last\r\n", "English", "k", "last"},
        FormatCase{"CrlfBlankLineIsEmptyRow", "Key,English\r\na,1\r\n\r\nb,2\r\n", "English", "b", "2"},
        FormatCase{"CapitalNewlineInsideQuotes", "Key,English,Korean\nk,\"a[Newline]b\",x\n", "English", "k",
                   "a\nb"},
        FormatCase{"CapitalNewlineOutsideQuotesEndsRow", "Key,English\nk1,a[Newline]k2,b\n", "English", "k2", "b"},
        FormatCase{"CapitalNewlineOutsideQuotesFirstPart", "Key,English\nk1,a[Newline]k2,b\n", "English", "k1", "a"},
        FormatCase{"LowerCaseEscapesAnywhere", "Key,English\nk,a[comma]b[newline]c\n", "English", "k", "a,b\nc"},
        FormatCase{"QuotedKeyKeepsItsComma", "Key,English\n\"a, b\",v\n", "English", "a, b", "v"},
        FormatCase{"KeyEscapesResolve", "Key,English\nk[comma]x[newline]y,w\n", "English", "k,x\ny", "w"},
        FormatCase{"CellsAreTrimmed", "Key , English \n k ,  padded text  \n", "English", "k", "padded text"},
        FormatCase{"ExtraCellsIgnored", "Key,English\nk,v,extra\n", "English", "k", "v"},
        FormatCase{"NonLatinText", "Key,Korean,Russian\nhi,안녕,\"Привет, мир\"\n", "Russian", "hi", "Привет, мир"},
        FormatCase{"UnknownKey", "Key,English\nk,v\n", "English", "other", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The header has four columns and the row "short" only three cells. Reading ends there, so the
// well-formed row "after" is not read either, and keysRead stays at 1.
TEST(TableErrors, ShortRowStopsReadingAndKeepsEarlierRows) {
  LocalizeTexts texts;
  TableReadResult r = ReadTranslationTable("Key,English,Korean,Russian\nfirst,1,2,3\nshort,1,2\nafter,1,2,3\n", texts);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.keysRead, 1);
  EXPECT_NE(r.error.find("short"), std::string::npos) << r.error;
  EXPECT_EQ(Text(texts, "Russian", "first"), "3");
  EXPECT_EQ(Text(texts, "English", "short"), std::nullopt);
  EXPECT_EQ(Text(texts, "English", "after"), std::nullopt);
}

// The second k is refused as a whole: neither of its texts replaces the first row's, and z behind
// it is not reached.
TEST(TableErrors, DuplicateKeyStopsReadingWithoutTouchingTheFirstText) {
  LocalizeTexts texts;
  TableReadResult r = ReadTranslationTable("Key,English,Korean\nk,one,하나\nk,two,둘\nz,3,셋\n", texts);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(Text(texts, "English", "k"), "one");
  EXPECT_EQ(Text(texts, "Korean", "k"), "하나");
  EXPECT_EQ(Text(texts, "English", "z"), std::nullopt);
}

// The fault lies in the header, so the table is refused before any language column is added.
TEST(TableErrors, RepeatedHeaderColumnIsRefused) {
  LocalizeTexts texts;
  TableReadResult r = ReadTranslationTable("Key,English,English\nk,a,b\n", texts);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(texts.empty());
}

// Blank lines alone contain no header, yet this counts as a successful read of nothing rather than
// an error.
TEST(TableErrors, EmptyTextReadsNothing) {
  LocalizeTexts texts;
  TableReadResult r = ReadTranslationTable("\n\r\n", texts);
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(texts.empty());
}

TEST(TableErrors, HeaderColumnsExistEvenWithoutRows) {
  LocalizeTexts texts;
  // The text starts with a UTF-8 byte order mark and ends without a line break. Three header cells
  // give two languages, because the Key column is not one.
  ASSERT_TRUE(ReadTranslationTable("\xEF\xBB\xBFKey,English,Korean", texts).ok);
  EXPECT_EQ(texts.size(), 2u);
  EXPECT_TRUE(texts.contains("English"));
}

}  // namespace

namespace {

// Damaged tables (bytes flipped, cut short, quotes left open) read what they can and never crash.
TEST(TableErrors, MutatedTablesNeverCrash) {
  // A quoted comma, an escape and multi-byte text are all present, so that damage can land in each
  // of them.
  const std::string good =
      "Key,English,Korean\nStart,\"Start, now\",시작\nLoadAd,\"Wait[newline]a moment\",잠시만\nExit,Bye,안녕\n";
  // The fixed seed produces the same 500 tables on each run, so a failure can be repeated.
  std::mt19937 rng(4242);
  for (int i = 0; i < 500; ++i) {
    std::string t = good;
    // Each table receives one to six edits, applied one on top of another.
    for (int k = 0, n = 1 + int(rng() % 6); k < n; ++k) {
      const std::size_t at = rng() % t.size();
      switch (rng() % 3) {
        // Overwrites a byte with one of seven characters: six that matter to the table's syntax,
        // and a plain x.
        case 0: t[at] = "\",\n\r[]x"[rng() % 7]; break;
        // Removes one to four bytes; erase stops at the end of the string when fewer are left.
        case 1: t.erase(at, 1 + rng() % 4); break;
        default: t.insert(at, 1, char(rng()));
      }
      // An empty string has to end the edits, since the next position would be taken modulo zero.
      if (t.empty()) break;
    }
    LocalizeTexts texts;
    const TableReadResult r = ReadTranslationTable(t, texts);
    // Each key is one row of the table, so no more keys than lines can come out.
    EXPECT_LE(r.keysRead, std::count(t.begin(), t.end(), '\n') + 1);
    if (!r.ok) {
      EXPECT_FALSE(r.error.empty());
    }
  }
}

}  // namespace
