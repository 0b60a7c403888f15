#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "shell/DatabaseSetting.h"

namespace {

QString writeConfig(const QTemporaryDir& dir, const QByteArray& text) {
    const QString path = dir.filePath(QStringLiteral("periodicals.conf"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
    return path;
}

}  // namespace

TEST(DatabaseSetting, TheEnvironmentThenTheConfigFileThenTheFileOfThisUser) {
    QTemporaryDir dir;
    const QString sqlite = QStringLiteral("/home/clerk/Vorlen.db");
    const QString none = dir.filePath(QStringLiteral("missing.conf"));
    EXPECT_EQ(shell::readDatabaseSetting(none, {}, sqlite).location, sqlite);

    const QString config = writeConfig(dir,
                                       "[window]\nurl=postgresql://elsewhere/x\n"
                                       "[database]\n  url = postgresql://desk@server/periodicals "
                                       "\n[other]\nurl=postgresql://wrong/y\n");
    EXPECT_EQ(shell::readDatabaseSetting(config, {}, sqlite).location,
              "postgresql://desk@server/periodicals");
    EXPECT_EQ(
        shell::readDatabaseSetting(config, QStringLiteral("postgresql:///test"), sqlite).location,
        "postgresql:///test");
    // libpq knows its schemes in lower case only.
    EXPECT_EQ(shell::readDatabaseSetting(config, QStringLiteral("POSTGRES://desk@server/x"), sqlite)
                  .location,
              "postgres://desk@server/x");
}

TEST(DatabaseSetting, AConfigFileWithAPasswordOrAnotherKindOfStoreIsRefused) {
    QTemporaryDir dir;
    for (const QByteArray& bad :
         {QByteArray("[database]\nurl=postgresql://desk:secret@server/periodicals\n"),
          QByteArray("[database]\nurl=postgresql://server/periodicals?password=secret\n"),
          QByteArray("[database]\nurl=postgresql://desk:secret@h1:5432,h2:5432/periodicals\n"),
          QByteArray("[database]\nurl=postgresql://server/periodicals?pass%77ord=secret\n"),
          QByteArray("[database]\nurl=mysql://server/periodicals\n"),
          QByteArray("[database]\nurl=/srv/share/Vorlen.db\n")}) {
        const shell::DatabaseSetting s =
            shell::readDatabaseSetting(writeConfig(dir, bad), {}, QStringLiteral("x.db"));
        EXPECT_TRUE(s.location.isEmpty()) << bad.toStdString();
        EXPECT_FALSE(s.error.isEmpty()) << bad.toStdString();
    }
    // What is shown on screen never carries the password the environment gave.
    for (const QString location : {"postgresql://desk:secret@server/db?password=secret",
                                   "postgresql://desk:se@cret@server/db",
                                   "postgresql://server/db?sslmode=require&pass%77ord=secret",
                                   "postgresql://desk:secret@server:5432,other:5433/db"}) {
        const QString shown = shell::shownLocation(location);
        EXPECT_FALSE(shown.contains(QStringLiteral("secret"))) << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("cret"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("/db"))) << shown.toStdString();
    }
}
