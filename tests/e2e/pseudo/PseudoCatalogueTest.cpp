// The pseudo catalogue as the walk gets it: pseudo_ts.py over a small lupdate catalogue, compiled
// by lrelease and loaded into a translator.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTranslator>

#include <string>

#include "TestSupport.h"

namespace {
// Each row serves twice: its source is written into the catalogue given to the script, and its
// translation is the exact text the loaded catalogue must return.
struct Case
{
    const char* context;
    const char* source;
    const char* translation;
};

// The markers hug the visible text: surrounding spaces and the outermost tags stay outside them,
// while tags between two pieces of text stay inside. So " spaced " becomes " [~spaced~] ", with
// its spaces still at the ends.
const Case kCases[] = {
    {"CWindowTitle", "&File", "[~&File~]"},
    {"CWindowTitle", "%1 of %2", "[~%1 of %2~]"},
    {"CWindowTitle", "Value <1-100>", "[~Value <1-100>~]"},
    {"CWindowTitle", " spaced ", " [~spaced~] "},
    {"CWindowTitle", "<b>Hi</b> there <i>you</i>", "<b>[~Hi</b> there <i>you~]</i>"},
    {"CWindowTitle", "<html><head/><body><p><span style=\" font-size:11pt;\">Basic Info</span></p></body></html>",
     "<html><head/><body><p><span style=\" font-size:11pt;\">[~Basic Info~]</span></p></body></html>"},
    {"CWindowTitle", "<html><head><style>p { margin: 0; }</style></head><body><p>One</p><p>Two</p></body></html>",
     "<html><head><style>p { margin: 0; }</style></head><body><p>[~One</p><p>Two~]</p></body></html>"},
    {"QObject", "Kestrel", "[~Kestrel~]"},
    {"Kestrel", "Main View", "[~Main View~]"},
    // The window title's context under the title's translation.
    {"[~Kestrel~]", "Main View", "[~Main View~]"},
};

// The sources hold markup and ampersands that would break the XML, so "&File" is written as
// "&amp;File" and read back as the original text.
QString Escaped(const char* text)
{
    return QString::fromUtf8(text).toHtmlEscaped();
}

// The output is filled on failure too, so the caller's assertion can print what the tool said.
// Both channels are merged to keep its error messages.
bool RunTool(const QString& program, const QStringList& args, std::string* output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    const bool done = process.waitForFinished(60000);
    *output = process.readAll().toStdString();
    // A crash or a run over 60 seconds counts as failure; the exit code only means something after
    // a normal exit.
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TEST(PseudoCatalogue, EveryTextWrappedInItsMarkersWithItsMarkupKept)
{
    const QString folder = QString::fromStdString(KestrelTest::ProgramDir());
    QString ts = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n");
    // A row whose context is not in this list never reaches found.ts. That holds for
    // "[~Kestrel~]", which the script itself has to produce.
    for (const char* context : {"CWindowTitle", "QObject", "Kestrel"})
    {
        ts += QStringLiteral("<context><name>%1</name>\n").arg(Escaped(context));
        for (const Case& c : kCases)
        {
            if (qstrcmp(c.context, context) == 0)
            {
                // One arg call fills the template, so the "%1 of %2" of a source is inserted as it
                // is and not substituted again.
                ts += QStringLiteral(
                          "<message><source>%1</source><translation type=\"unfinished\"></translation>"
                          "</message>\n")
                          .arg(Escaped(c.source));
            }
        }
        ts += QStringLiteral(
            "<message numerus=\"yes\"><source>%n camera(s)</source>"
            "<translation type=\"unfinished\"><numerusform></numerusform></translation></message>\n"
            "</context>\n");
    }
    ts += QStringLiteral("</TS>\n");
    QFile found(folder + QStringLiteral("/found.ts"));
    ASSERT_TRUE(found.open(QIODevice::WriteOnly));
    found.write(ts.toUtf8());
    // Closed before the script starts, so the buffered text is on disk when the other process
    // reads it.
    found.close();

    std::string output;
    ASSERT_TRUE(RunTool(QStringLiteral(KESTREL_PYTHON3),
                        {QStringLiteral(KESTREL_PSEUDO_SCRIPT), found.fileName(), folder + QStringLiteral("/pseudo.ts"),
                         QStringLiteral("Kestrel")},
                        &output))
        << output;
    ASSERT_TRUE(RunTool(
        QStringLiteral(KESTREL_LRELEASE),
        {folder + QStringLiteral("/pseudo.ts"), QStringLiteral("-qm"), folder + QStringLiteral("/pseudo.qm")}, &output))
        << output;

    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(folder + QStringLiteral("/pseudo.qm")));
    for (const Case& c : kCases)
    {
        EXPECT_EQ(catalogue.translate(c.context, c.source).toStdString(), c.translation)
            << c.context << " / " << c.source;
    }
    // QTranslator uses n only to pick the plural form and leaves "%n" in the text, hence the
    // literal "%n" expected for each number.
    for (int n : {1, 2, 5})
    {
        EXPECT_EQ(catalogue.translate("CWindowTitle", "%n camera(s)", nullptr, n).toStdString(), "[~%n camera(s)~]")
            << n;
    }
    EXPECT_TRUE(catalogue.translate("CWindowTitle", "Not in the catalogue").isEmpty());
}
}  // namespace
