#pragma once

// What the session knows of the analysis project the program holds: whether it counts as opened,
// how it may be saved (as it is, under a new name first, or never), and which connection to the
// program opened it, so that a save never writes another project over the user's file.

class AnalysisProjectState
{
public:
    // How the program opened the project: to be saved as it is, under a new name before it is
    // saved again (an older format), or never (read-only).
    enum class Access { Saveable, NeedsNewName, ReadOnly };
    // Who holds the user's project: no connection (the program did not open it, or its session
    // was ended); a new project (no file when it was opened: whatever the program holds is it
    // until its first save); or the connection that opened it.
    enum class Holder { Nobody, NewProject, Connection };

    // The program's answer to opening the project file, on the connection it came on.
    void opened(long answer, bool fileExists, int connection);
    // The session with the program was ended on purpose: the next program holds the user's
    // project only once it opens it again, or, for a file not written yet, from the start.
    void sessionEnded(bool fileExists);
    // The file holds the program's project from now on.
    void saved(int connection);
    // The user gave the project the new name the program asked for.
    void nameGiven() { m_access = Access::Saveable; }
    // Whether the program on that connection holds the project of the file.
    bool isHeldBy(int connection, bool fileExists) const;

    bool isOpened() const { return m_opened; }
    void setOpened(bool opened) { m_opened = opened; }
    bool isReadOnly() const { return m_access == Access::ReadOnly; }
    bool needsNewName() const { return m_access == Access::NeedsNewName; }
    Holder holder() const { return m_holder; }

private:
    Access m_access = Access::Saveable;
    Holder m_holder = Holder::Nobody;
    int m_connection = 0;
    bool m_opened = true;
};
