/*
 * Exercises an XML element wrapper and the document manager behind it: loading, walking, typed
 * reading, editing and saving. LoadXML makes its file the current document of the shared
 * CXMLManager, while LoadFromMemory leaves that one alone and builds a document kept alive by the
 * wrappers that refer to it. A failed load leaves the wrapper null, and calls on null wrappers are
 * checked as well. Files are written and compared as raw bytes, because the declared encoding is
 * part of what has to survive a load and a save.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <climits>

#include "ConfigTestSupport.h"
#include "GenericDS.h"

namespace {
using ConfigTest::ReadBytes;
using ConfigTest::TestPath;
using ConfigTest::WriteBytes;

// Loads the text as a UTF-8 file and returns the root.
CGenericDS LoadText(const QByteArray& text)
{
    const QString path = TestPath("wrapper.xml");
    WriteBytes(path, text);
    CGenericDS root;
    // A non-fatal check: if the text does not load, the caller gets a null wrapper and its test
    // carries on with further failures.
    EXPECT_TRUE(root.LoadXML(path));
    return root;
}

TEST(GenericDS, MissingFileLeavesTheWrapperNullAndTheDocumentEmpty)
{
    CGenericDS root;
    EXPECT_FALSE(root.LoadXML(TestPath("no-such.xml")));
    EXPECT_TRUE(root.IsNull());
    // After a failed load the manager still has a document object, only without a root element.
    // The assertion guards the dereference in the next check.
    ASSERT_NE(CXMLManager::m_sInstance.GetDomDocument(), nullptr);
    EXPECT_TRUE(CXMLManager::m_sInstance.GetDomDocument()->documentElement().isNull());
    EXPECT_EQ(root.GetNumberOfChildren(), 0);
    EXPECT_EQ(root.GetName(), "");
    EXPECT_TRUE(root.CreateChild("x").IsNull());
}

TEST(GenericDS, UnparsableOrUnknownEncodingFails)
{
    CGenericDS root;
    WriteBytes(TestPath("bad.xml"), "<a><b></a>");
    EXPECT_FALSE(root.LoadXML(TestPath("bad.xml")));
    // The markup itself is well formed here, so it is the unknown encoding name alone that makes
    // the load fail.
    WriteBytes(TestPath("odd.xml"), "<?xml version=\"1.0\" encoding=\"X-NO-SUCH\"?><a/>");
    EXPECT_FALSE(root.LoadXML(TestPath("odd.xml")));
}

TEST(GenericDS, NavigatesElementsOnly)
{
    CGenericDS root = LoadText("<r>text<!-- c --><a><deep><x>1</x></deep></a>more<b/><x>2</x></r>");
    EXPECT_EQ(root.GetName(), "r");
    // The root has six child nodes: two texts, a comment and three elements. Only the elements
    // count, so index 2 is x and index 3 is already past the end.
    EXPECT_EQ(root.GetNumberOfChildren(), 3);
    EXPECT_EQ(root.GetChild(0).GetName(), "a");
    EXPECT_EQ(root.GetChild(2).GetName(), "x");
    EXPECT_TRUE(root.GetChild(3).IsNull());
    EXPECT_TRUE(root.GetChild(-1).IsNull());
    // The first in document order, a grandchild before a later child.
    EXPECT_EQ(root.GetChildByName("x").GetValue(), QStringLiteral("1"));
    // b is empty and x is its next sibling, so a search that ran on past b would find the 2.
    EXPECT_TRUE(root.GetChild(1).GetChildByName("x").IsNull());
    EXPECT_TRUE(root.GetChildByName("none").IsNull());

    // One walk over the children sees what GetChild counts.
    std::string names;
    for (CGenericDS child = root.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling())
    {
        names += child.GetName() + " ";
    }
    EXPECT_EQ(names, "a b x ");
    EXPECT_TRUE(root.GetChild(1).GetFirstChild().IsNull());
    // Null wrappers return null wrappers, which lets a loop like the one above start from any
    // wrapper without a check of its own.
    EXPECT_TRUE(CGenericDS().GetFirstChild().IsNull());
    EXPECT_TRUE(CGenericDS().GetNextSibling().IsNull());
    EXPECT_TRUE(root.GetNextSibling().IsNull());
}

TEST(GenericDS, DescendantSearchStaysInsideItsElement)
{
    // Nothing below a is called x, so the search from r has to leave d, c, b and e behind before
    // it reaches f. The x inside f (3) comes before the root's own x (4) in document order.
    CGenericDS root = LoadText("<r><a><b><c>text<d/></c></b><e/></a><f><x>3</x></f><x>4</x></r>");
    EXPECT_EQ(root.GetChildByName("x").GetValue(), QStringLiteral("3")) << "after climbing out of a";
    EXPECT_EQ(root.GetChildByName("d").GetName(), "d");
    EXPECT_EQ(root.GetChildByName("e").GetName(), "e");
    const CGenericDS a = root.GetFirstChild();
    EXPECT_TRUE(a.GetChildByName("x").IsNull()) << "a later sibling of a is outside a";
    EXPECT_TRUE(a.GetChildByName("f").IsNull());
    EXPECT_TRUE(a.GetChildByName("a").IsNull()) << "not the element itself";
    EXPECT_EQ(a.GetChildByName("e").GetName(), "e");
}

// Elements nested as deep as the bound load; one more level, or a file past the size bound, is
// refused before the document is built (deep documents are built and freed by recursion).
TEST(GenericDS, DepthAndSizeAreBounded)
{
    // Builds depth nested e elements around the inner text, with the declaration in front. The
    // result has exactly depth levels as long as the inner text opens no element.
    auto nested = [](int depth, const QByteArray& declaration, const QByteArray& inner = "v") {
        QByteArray text = declaration;
        for (int i = 0; i < depth; ++i)
        {
            text += "<e>";
        }
        text += inner;
        for (int i = 0; i < depth; ++i)
        {
            text += "</e>";
        }
        return text;
    };
    const QByteArray gb2312("<?xml version=\"1.0\" encoding=\"GB2312\"?>");
    // Puts the little-endian byte order mark before the UTF-16 units, two bytes for each. The
    // units come in the machine's own order, so mark and data agree on a little-endian machine.
    // Latin-1 is enough for the input, which is plain ASCII.
    auto utf16 = [](const QByteArray& text) {
        const QString unicode = QString::fromLatin1(text);
        return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(unicode.utf16()), unicode.size() * 2);
    };
    // Markup that opens nothing: inside comments, CDATA, instructions and attribute values.
    const QByteArray quiet("<!-- <e><e> --><![CDATA[<e><e>]]><?pi <e><e> ?><f a=\"&lt;/e>\" b='/>' c=\">\"/>");
    struct Row
    {
        const char* name;
        QByteArray text;
        bool loads;
    };
    // The tags <e> and </e> take 7 bytes, so MaxFileBytes - 7 spaces give a file of exactly
    // MaxFileBytes, and one space more exceeds it. In the quiet rows the f element lies below the
    // deepest e, yet the document loads at the bound: an element closed in its own tag does not
    // count as a level. The quoted '>' in the DOCTYPE must not end the declaration early.
    const Row rows[] = {
        {"at_the_bound", nested(CXMLManager::MaxDepth, QByteArray()), true},
        {"one_deeper", nested(CXMLManager::MaxDepth + 1, QByteArray()), false},
        {"thirty_thousand_deep", nested(30000, QByteArray()), false},
        {"gb2312_at_the_bound", nested(CXMLManager::MaxDepth, gb2312), true},
        {"gb2312_thirty_thousand_deep", nested(30000, gb2312), false},
        {"utf16_at_the_bound", utf16(nested(CXMLManager::MaxDepth, QByteArray())), true},
        {"utf16_thirty_thousand_deep", utf16(nested(30000, QByteArray())), false},
        {"quiet_markup_at_the_bound", nested(CXMLManager::MaxDepth, "<!DOCTYPE e [ <!ENTITY x '>'> ]>", quiet), true},
        {"quiet_markup_one_deeper", nested(CXMLManager::MaxDepth + 1, QByteArray(), quiet), false},
        {"at_the_size", "<e>" + QByteArray(CXMLManager::MaxFileBytes - 7, ' ') + "</e>", true},
        {"past_the_size", "<e>" + QByteArray(CXMLManager::MaxFileBytes - 6, ' ') + "</e>", false},
    };
    // The file reader and the memory reader share the bounds.
    for (const bool fromMemory : {false, true})
    {
        for (const Row& row : rows)
        {
            SCOPED_TRACE(std::string(row.name) + (fromMemory ? " (memory)" : " (file)"));
            CGenericDS root;
            if (fromMemory)
            {
                EXPECT_EQ(root.LoadFromMemory(row.text), row.loads);
            }
            else
            {
                const QString path = TestPath("bounded.xml");
                WriteBytes(path, row.text);
                EXPECT_EQ(root.LoadXML(path), row.loads);
            }
            // A refusal must leave no partly built document behind, so the wrapper is null exactly
            // when the load fails.
            EXPECT_EQ(root.IsNull(), !row.loads);
            if (row.loads)
            {
                EXPECT_EQ(root.GetName(), "e");
            }
        }
    }
}

TEST(GenericDS, MemoryDocumentIsItsOwn)
{
    const QString path = TestPath("current.xml");
    WriteBytes(path, "<file><a/></file>");
    CGenericDS file;
    // Makes this file the current document, which the load from memory below must not replace.
    ASSERT_TRUE(file.LoadXML(path));

    // Declared outside the block so that it outlives the wrapper that loaded the document.
    CGenericDS copy;
    {
        CGenericDS memory;
        // The bytes D6 D0 are one GB2312 character, expected below as its UTF-8 form E4 B8 AD.
        // Decoding therefore follows the declaration for memory input too.
        ASSERT_TRUE(memory.LoadFromMemory("<?xml version=\"1.0\" encoding=\"GB2312\"?><doc><b>\xD6\xD0</b></doc>"));
        copy = memory.GetChildByName("b");
    }
    // The copy keeps the document alive; the current document is untouched.
    EXPECT_EQ(copy.GetValue(), QString::fromUtf8("\xE4\xB8\xAD"));
    EXPECT_EQ(CXMLManager::m_sInstance.GetDomDocument()->documentElement().tagName(), QStringLiteral("file"));
    EXPECT_EQ(file.GetChildByName("a").GetName(), "a");

    CGenericDS broken;
    EXPECT_FALSE(broken.LoadFromMemory("<doc><b></doc>"));
    EXPECT_TRUE(broken.IsNull());
    EXPECT_FALSE(broken.LoadFromMemory(QByteArray()));
}

TEST(GenericDS, TypedValues)
{
    struct Row
    {
        const char* name;
        const char* element;
        // Tells whether the element has text of its own, not whether that text converts: 12abc is
        // found and reads as 0, whereas an element without text is not found and the numbers
        // become -1.
        bool found;
        int intValue;
        bool boolValue;
        double doubleValue;
        unsigned long ulongValue;
    };
    // The bool follows the int result, so 1.5 gives int 0 and false while the double keeps 1.5.
    // For the unsigned type -1 wraps to ULONG_MAX. 4294967296 is 2^32, too large for an int; the
    // unsigned read gives 0 as well, and only the double holds it. In children_only the text
    // belongs to w, so v counts as empty.
    const Row rows[] = {
        {"number", "<v>12</v>", true, 12, true, 12.0, 12UL},
        {"spaces", "<v> 7 </v>", true, 7, true, 7.0, 7UL},
        {"digits_then_letters", "<v>12abc</v>", true, 0, false, 0.0, 0UL},
        {"negative", "<v>-1</v>", true, -1, true, -1.0, ULONG_MAX},
        {"real", "<v>1.5</v>", true, 0, false, 1.5, 0UL},
        {"out_of_range", "<v>4294967296</v>", true, 0, false, 4294967296.0, 0UL},
        {"cdata", "<v><![CDATA[3]]></v>", true, 3, true, 3.0, 3UL},
        {"empty", "<v></v>", false, -1, false, -1.0, ULONG_MAX},
        {"children_only", "<v><w>5</w></v>", false, -1, false, -1.0, ULONG_MAX},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CGenericDS v = LoadText(row.element);
        // No row expects 99, so a number that the call left unwritten shows up in the comparison.
        int i = 99;
        bool b = true;
        double d = 99.0;
        unsigned long u = 99;
        std::string s = "old";
        EXPECT_EQ(v.GetValue(i), row.found);
        EXPECT_EQ(i, row.intValue);
        EXPECT_EQ(v.GetValue(b), row.found);
        EXPECT_EQ(b, row.boolValue);
        EXPECT_EQ(v.GetValue(d), row.found);
        EXPECT_DOUBLE_EQ(d, row.doubleValue);
        EXPECT_EQ(v.GetValue(u), row.found);
        EXPECT_EQ(u, row.ulongValue);
        EXPECT_EQ(v.GetValue(s), row.found);
        if (!row.found)
        {
            // The overloads differ when there is no text: std::string is cleared, QString keeps
            // what the caller put in.
            EXPECT_EQ(s, "");
            QString kept = QStringLiteral("kept");
            EXPECT_FALSE(v.GetValue(kept));
            EXPECT_EQ(kept, QStringLiteral("kept"));
        }
    }
}

TEST(GenericDS, Attributes)
{
    // The numeric overloads return false and leave the variable alone for an absent or empty
    // attribute. Text that is no number, such as x, still counts as present and gives 0.
    CGenericDS v = LoadText("<v empty=\"\" word=\"x\" n=\"42\" r=\"2.5\"/>");
    int i = 7;
    EXPECT_FALSE(v.GetAttribute("empty", i));
    EXPECT_FALSE(v.GetAttribute("absent", i));
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(v.GetAttribute("word", i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(v.GetAttribute("n", i));
    EXPECT_EQ(i, 42);
    double d = 1.0;
    EXPECT_FALSE(v.GetAttribute("empty", d));
    EXPECT_DOUBLE_EQ(d, 1.0);
    EXPECT_TRUE(v.GetAttribute("r", d));
    EXPECT_DOUBLE_EQ(d, 2.5);
    std::string s = "old";
    EXPECT_FALSE(v.GetAttribute("absent", s));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(v.GetAttribute("word", s));
    EXPECT_EQ(s, "x");
    // The default stands in only for an absent attribute; one that is present but empty is
    // returned as empty.
    EXPECT_EQ(v.GetAttribute(QStringLiteral("absent"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    EXPECT_EQ(v.GetAttribute(QStringLiteral("empty"), QStringLiteral("dflt")), QString());

    CGenericDS null;
    s = "kept";
    // On a null wrapper the string stays as it was, whereas an absent attribute on a real element
    // cleared it above.
    EXPECT_FALSE(null.GetAttribute("n", s));
    EXPECT_EQ(s, "kept");
    EXPECT_FALSE(null.SetAttribute(QStringLiteral("n"), QStringLiteral("1")));
}

TEST(GenericDS, EditsChildrenAndText)
{
    CGenericDS root = LoadText("<r><a/><b><x/></b></r>");
    EXPECT_TRUE(root.SetValue("tail"));
    // The text is placed behind the existing child elements. The second SetValue replaces it, so
    // the value reads again and not tailagain.
    EXPECT_EQ(root.GetValue(), QStringLiteral("tail"));
    EXPECT_TRUE(root.Element().lastChild().isText());
    EXPECT_TRUE(root.SetValue("again"));
    EXPECT_EQ(root.GetValue(), QStringLiteral("again"));

    // Removal by name looks at direct children only and returns true even if nothing matched, so
    // the result does not tell whether a child was removed.
    EXPECT_TRUE(root.RemoveChild(QStringLiteral("x")));  // deeper: stays
    EXPECT_FALSE(root.GetChildByName("x").IsNull());
    EXPECT_TRUE(root.RemoveChild(QStringLiteral("none")));
    EXPECT_TRUE(root.RemoveChild(QStringLiteral("a")));
    EXPECT_EQ(root.GetNumberOfChildren(), 1);
    // Removal by index does report a miss, here with only b left. The same difference holds for
    // the null wrappers at the end of the test.
    EXPECT_FALSE(root.RemoveChild(5));
    EXPECT_TRUE(root.RemoveChild(0));
    EXPECT_EQ(root.GetNumberOfChildren(), 0);
    EXPECT_TRUE(CGenericDS().RemoveChild(QStringLiteral("a")));
    EXPECT_FALSE(CGenericDS().RemoveChild(0));
    EXPECT_FALSE(CGenericDS().SetValue("x"));
}

TEST(GenericDS, NewDocumentIsDeclaredGb2312)
{
    CGenericDS root;
    ASSERT_TRUE(root.CreateASRoot("Kestrel"));
    // The wrapper returned by CreateChild refers to the node inside root's document, so the
    // attribute appears in the saved file without being handed back.
    root.CreateChild("Views").SetAttribute(QStringLiteral("X"), QStringLiteral("1"));
    const QString path = TestPath("new.xml");
    ASSERT_TRUE(root.SaveXML(path));
    // Elements are put on lines of their own without indentation, and the file ends with a
    // newline.
    EXPECT_EQ(ReadBytes(path), QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                                          "<Kestrel>\n<Views X=\"1\"/>\n</Kestrel>\n"));
}

TEST(GenericDS, Gb2312FileKeepsItsTextAndDeclaration)
{
    const QByteArray declaration("<?xml version=\"1.0\" encoding=\"GB2312\"?>");
    const QByteArray nihao("\xC4\xE3\xBA\xC3");
    const QString path = TestPath("gb.xml");
    // The same characters appear in an attribute and in element text, since both have to be
    // decoded and encoded again.
    WriteBytes(path, declaration + "\n<Layouts>\n<Layout name=\"" + nihao + "\">" + nihao + "</Layout>\n</Layouts>\n");

    const QString expected = QString::fromUtf8("\xE4\xBD\xA0\xE5\xA5\xBD");
    CGenericDS root;
    ASSERT_TRUE(root.LoadXML(path));
    // The line breaks around Layout are text nodes and do not shift the index.
    CGenericDS layout = root.GetChild(0);
    EXPECT_EQ(layout.GetValue(), expected);
    EXPECT_EQ(layout.GetAttribute(QStringLiteral("name"), QString()), expected);
    // A character outside GB2312 survives as a character reference.
    const QString hangul = QString::fromUtf8("\xED\x95\x9C");
    root.CreateChild("Other").SetValue(hangul.toStdString());

    const QString saved = TestPath("gb-saved.xml");
    ASSERT_TRUE(root.SaveXML(saved));
    const QByteArray bytes = ReadBytes(saved);
    EXPECT_TRUE(bytes.startsWith(declaration + "\n")) << bytes.constData();
    // Characters that GB2312 has are written as their own bytes; only the others become references
    // such as &#xD55C;.
    EXPECT_TRUE(bytes.contains(">" + nihao + "<"));
    EXPECT_TRUE(bytes.contains("&#xD55C;"));

    CGenericDS again;
    ASSERT_TRUE(again.LoadXML(saved));
    EXPECT_EQ(again.GetChild(0).GetValue(), expected);
    EXPECT_EQ(again.GetChild(0).GetAttribute(QStringLiteral("name"), QString()), expected);
    EXPECT_EQ(again.GetChild(1).GetValue(), hangul);
    ASSERT_TRUE(again.SaveXML(TestPath("gb-saved2.xml")));
    // Saving the reloaded document gives identical bytes, so repeated load and save cycles add no
    // blank lines and do not escape the reference again.
    EXPECT_EQ(ReadBytes(TestPath("gb-saved2.xml")), bytes);
}

TEST(GenericDS, FileWithoutDeclarationStaysUtf8)
{
    const QByteArray text("<r>\xE4\xBD\xA0</r>");
    CGenericDS root = LoadText(text);
    ASSERT_TRUE(root.SaveXML(TestPath("utf8.xml")));
    // No declaration is added; the final newline is the only difference from the input.
    EXPECT_EQ(ReadBytes(TestPath("utf8.xml")), text + "\n");
}

TEST(GenericDS, SaveReportsFailureAndKeepsTheOldFile)
{
    CGenericDS root;
    root.CreateASRoot("Kestrel");
    // SaveXML does not create the parent folder, so a missing one is reported as a failure.
    EXPECT_FALSE(root.SaveXML(TestPath("missing-folder/x.xml")));

    // The target is a folder: nothing can replace it.
    const QString folder = TestPath("a-folder.xml");
    // Writing a file below the path turns the path itself into a folder, and its content shows
    // later whether the failed save disturbed anything.
    WriteBytes(folder + "/inside", "keep");
    EXPECT_FALSE(root.SaveXML(folder));
    EXPECT_EQ(ReadBytes(folder + "/inside"), QByteArray("keep"));

    const QString path = TestPath("replace.xml");
    WriteBytes(path, "old content");
    EXPECT_TRUE(root.SaveXML(path));
    EXPECT_TRUE(ReadBytes(path).contains("<Kestrel/>"));
}
}  // namespace
