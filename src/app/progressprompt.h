#pragma once
#include <QString>

// What the window shows while a long export or a print runs: what is being done, how far it has
// got, and whether the user asked to stop. The default is a progress dialog (Prompts::progress);
// tests give one that records and stops where they choose.
class ProgressPrompt
{
public:
    virtual ~ProgressPrompt() = default;
    // A short sentence naming the stage under way.
    virtual void setStage(const QString &p_Text) = 0;
    // 0 to 100, or -1 when how far it is cannot be told.
    virtual void setPercent(int p_Percent) = 0;
    // True once the user asked to stop.
    virtual bool stopRequested() const = 0;
};
