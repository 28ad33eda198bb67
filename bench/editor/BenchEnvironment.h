#pragma once

#include "app/model/core/Preferences.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

// An editor benchmark's process: a throwaway home so no run reads or writes
// the user's settings, the offscreen platform unless a display was asked
// for, and the shared preferences the editor reads.
class BenchEnvironment {
public:
    BenchEnvironment(int &argc, char **argv)
    {
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(name, m_home.path().toUtf8());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QApplication>(argc, argv);
        m_preferences = std::make_unique<velto::Preferences>(QString());
        velto::Preferences::setShared(m_preferences.get());
    }

    // The first argument as a number of rounds, else `fallback`.
    int rounds(int fallback) const
    {
        const QStringList args = QCoreApplication::arguments();
        const int asked = args.size() > 1 ? args.at(1).toInt() : 0;
        return asked > 0 ? asked : fallback;
    }

private:
    QTemporaryDir m_home;
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<velto::Preferences> m_preferences;
};
