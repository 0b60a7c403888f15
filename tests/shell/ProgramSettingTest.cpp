#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "data/DatabaseFile.h"
#include "tests/shell/Program.h"

using testing_support::Program;

namespace {

// Started as the clerk starts it: the window's refusal is written on the
// error output too, before its message box waits for an answer.
QString startRefused(Program& program) {
    program.launch();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !program.launchedErrors().isEmpty(); }, 20000));
    const QString said = program.launchedErrors();
    program.kill();
    return said;
}

// Nothing was opened: no database of this user, nothing made where it ran.
void expectNothingOpened(const Program& program, const QString& what) {
    EXPECT_FALSE(QFile::exists(program.database())) << what.toStdString();
    EXPECT_EQ(QDir(program.home()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"config", "run"}))
        << what.toStdString();
}

}  // namespace

TEST(ProgramSetting, AnotherKindOfStoreInTheEnvironmentIsRefusedAndNothingOpens) {
    for (const QString value : {"mysql://desk@server/periodicals", "sqlite:///srv/Vorlen.db",
                                "Vorlen.db", "postgresqlx://server/periodicals"}) {
        Program program;
        program.writeConfig("[window]\n");
        program.setEnvironment("PERIODICALS_DATABASE", value);
        EXPECT_EQ(program.run({"--check"}), 2) << value.toStdString();
        const QString refusal =
            QStringLiteral("ค่าของตัวแปร PERIODICALS_DATABASE ต้องขึ้นต้นด้วย postgresql://");
        EXPECT_TRUE(program.output.contains(refusal)) << program.output.toStdString();
        EXPECT_TRUE(startRefused(program).contains(refusal)) << value.toStdString();
        expectNothingOpened(program, value);
    }
}

TEST(ProgramSetting, AConfigurationFileThatCannotBeReadOpensNothing) {
    Program program;
    program.writeConfig("[database]\nurl = postgresql://desk@server/periodicals\n");
    ASSERT_TRUE(QFile::setPermissions(program.configFile(), QFile::Permissions()));
    program.withoutOverridingModes();
    const QString refusal = QStringLiteral("อ่านแฟ้มตั้งค่า %1 ไม่ได้").arg(program.configFile());
    EXPECT_EQ(program.run({"--check"}), 2);
    EXPECT_TRUE(program.output.contains(refusal)) << program.output.toStdString();
    EXPECT_TRUE(startRefused(program).contains(refusal));
    expectNothingOpened(program, "mode 000");
}

TEST(ProgramSetting, APasswordWithABarePercentIsNeverShown) {
    struct Case {
        QString environment;
        QStringList args;
    };
    const Case cases[] = {
        {"postgresql://desk:s3cr%t@localhost/periodicals", {"--check"}},
        {"postgresql://desk:s3cr%t@localhost/periodicals", {"--init-database"}},
        {"postgresql://desk@localhost/periodicals?password=s3cr%t", {"--check"}},
        {"POSTGRES://desk@localhost/periodicals?pass%77ord=s3cr%t%zz", {"--check"}},
        {{}, {"--copy-to", "postgresql://desk:s3cr%t@localhost/periodicals"}},
        {{}, {"--copy-to", "postgresql://desk@localhost/periodicals?password=s3cr%t"}},
    };
    for (const Case& c : cases) {
        Program program;
        data::prepareDatabase(program.database());
        if (!c.environment.isEmpty())
            program.setEnvironment("PERIODICALS_DATABASE", c.environment);
        const QString what = c.environment + ' ' + c.args.join(' ');
        EXPECT_EQ(program.run(c.args), 2) << what.toStdString();
        const QString said = program.output + program.errors;
        EXPECT_TRUE(said.contains(QStringLiteral("ไม่ใช่ที่อยู่ของฐานข้อมูลที่อ่านได้")))
            << what.toStdString() << ": " << said.toStdString();
        EXPECT_FALSE(said.contains("s3cr")) << what.toStdString() << ": " << said.toStdString();
        if (!c.environment.isEmpty()) {
            const QString window = startRefused(program);
            EXPECT_TRUE(window.contains(QStringLiteral("ค่าของตัวแปร PERIODICALS_DATABASE")));
            EXPECT_FALSE(window.contains("s3cr")) << window.toStdString();
        }
    }
}
