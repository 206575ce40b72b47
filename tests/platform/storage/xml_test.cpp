/*
 * Feeds short texts to parseXml and checks both halves of its result: the error, empty on success,
 * and the tree of elements under the root.
 */
#include "platform/storage/xml.h"

#include <gmock/gmock.h>

using namespace platform;

TEST(Xml, ReadsAttributesAndAllTheTextInside) {
    // The byte order mark before the declaration must be skipped, not read as text.
    const XmlDocument document = parseXml("\xEF\xBB\xBF"
                                          R"(<?xml version="1.0"?><!-- note -->
        <Language ID="5"><text key="A &amp; B">العب <b>now</b> <![CDATA[<3]]></text><other/></Language>)");
    EXPECT_EQ(document.error, "");
    EXPECT_EQ(document.root.name, "Language");
    EXPECT_EQ(document.root.attribute("ID"), "5");
    ASSERT_EQ(document.root.children.size(), 2u);
    EXPECT_EQ(document.root.children[0].attribute("key"), "A & B");
    EXPECT_EQ(document.root.children[0].text, "العب now <3");
    EXPECT_EQ(document.root.children[1].attribute("key"), std::nullopt);
}

TEST(Xml, KeepsOnlyTheEntriesThatClosedBeforeAnError) {
    for (std::string rest : {"", "<b>cut sho", "<b key=\"cut", "<b>two</c><d/></root>", "<", "</wrong>"}) {
        const XmlDocument document = parseXml("<root>\n<a>one</a>" + rest);
        EXPECT_THAT(document.error, testing::StartsWith("line 2")) << rest;
        ASSERT_EQ(document.root.children.size(), 1u) << rest;
        EXPECT_EQ(document.root.children[0].text, "one");
    }
}

TEST(Xml, RefusesEmptyAndEndlesslyNestedTexts) {
    EXPECT_NE(parseXml("").error, "");
    std::string opening, closing;
    for (int i = 0; i < 100'000; ++i) {
        opening += "<a>";
        closing += "</a>";
    }
    // The tags balance, so depth alone is the reason to refuse.
    EXPECT_NE(parseXml(opening + closing).error, "");
}
