/*
 * Stands in for the template dialogs in tests. Both question methods take their reply from the
 * front of one shared queue, so answers must be queued in the order the questions come, whichever
 * kind they are. An empty queue cancels too.
 */
#pragma once

#include "app/model/expansion/TemplatePrompts.h"

#include <QList>

namespace velto::testing {

// Answers the template dialogs from a queue (an absent answer cancels) and
// records the questions.
class FakeTemplatePrompts : public TemplatePrompts {
public:
    QList<std::optional<QString>> answers;
    QStringList questions;
    QStringList defaults;
    // Filled by chooseValue alone, so its indexes need not match those of questions.
    QList<QStringList> offered;
    QString clipboard;

    std::optional<QString> promptForValue(const QString &question, const QString &defaultValue) override
    {
        questions.append(question);
        defaults.append(defaultValue);
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
    std::optional<QString> chooseValue(const QString &question, const QStringList &options) override
    {
        questions.append(question);
        offered.append(options);
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
    QString clipboardText() override { return clipboard; }
};

} // namespace velto::testing
