/*
 * Holds fault rules for the simulated server, one per operation, and counts how often each is
 * used. Rules come from set or from a JSON plan that loadFile parses through readPlan and readRule
 * into a hash keyed by method number; a plan that fails to read leaves the earlier rules in place.
 * take hands out the rule for a call, and for a rule with a call count it lowers that count and
 * passes the use to recordUse. recordUse writes all counts, with the plan's SHA-1 digest, to a
 * uses file in the run folder, and the next load of the same plan subtracts them. setRunFolder
 * must come before loadFile for uses to be kept.
 */
#include "eskolsim/SimEskolFaults.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

// Keys of a rule object; in the uses file, "plan" holds the plan digest and "uses" the counts by
// operation name.
const QString kAnswer = QStringLiteral("answer");
const QString kFault = QStringLiteral("fault");
const QString kHold = QStringLiteral("hold");
const QString kTimes = QStringLiteral("times");
const QString kFirst = QStringLiteral("first");
const QString kUsesPlan = QStringLiteral("plan");
const QString kUsesCalls = QStringLiteral("uses");
const QString kUsesSuffix = QStringLiteral(".uses");
// Uses files sit in this sub-folder of the run folder, and this many hex digits of the path hash
// tell plans of the same file name apart.
const QString kUsesFolder = QStringLiteral("FaultPlanUses");
constexpr int kUsesPathDigits = 12;

// Unknown text leaves kind untouched and returns false. Answer, Hold and None cannot be named
// through "fault".
bool kindFromText(const QString &text, SimEskolFaults::Kind &kind)
{
    if (text == QLatin1String("noAnswer"))
        kind = SimEskolFaults::Kind::NoAnswer;
    else if (text == QLatin1String("drop"))
        kind = SimEskolFaults::Kind::Drop;
    else if (text == QLatin1String("malformed"))
        kind = SimEskolFaults::Kind::Malformed;
    else if (text == QLatin1String("killed"))
        kind = SimEskolFaults::Kind::Killed;
    else
        return false;
    return true;
}

int methodFromName(const QString &name)
{
    // Methods are numbered from 1 to boxMethodCount; 0 means no name matched, and readPlan reports
    // it as an unknown operation.
    for (int method = 1; method <= boxMethodCount; ++method) {
        if (boxMethodName(method) == name)
            return method;
    }
    return 0;
}

// A JSON number that is a whole number from `lowest` on.
bool wholeNumber(const QJsonValue &value, double lowest, long &number)
{
    if (!value.isDouble())
        return false;
    const double n = value.toDouble();
    // JSON numbers all arrive as doubles: 2.5 is refused and 3.0 gives 3. Anything above the int
    // maximum is refused, even where the target is a long.
    if (n != std::floor(n) || n < lowest || n > double(std::numeric_limits<int>::max()))
        return false;
    number = long(n);
    return true;
}

// The rule of one operation, or the reason it is none.
bool readRule(const QString &operation, const QJsonValue &value, SimEskolFaults::Fault &fault, QString &error)
{
    const auto refuse = [&](const QString &reason) {
        error = operation + QStringLiteral(": ") + reason;
        return false;
    };
    if (!value.isObject())
        return refuse(QStringLiteral("the rule is not an object"));
    const QJsonObject rule = value.toObject();
    const QStringList keys = {kAnswer, kFault, kHold, kTimes, kFirst};
    for (const QString &key : rule.keys()) {
        if (!keys.contains(key))
            return refuse(QStringLiteral("unknown key \"%1\"").arg(key));
    }
    const int kinds = int(rule.contains(kAnswer)) + int(rule.contains(kFault)) + int(rule.contains(kHold));
    // Exactly one of the three keys must be present, so both {"answer":1,"hold":5} and {"times":2}
    // are refused.
    if (kinds != 1)
        return refuse(QStringLiteral("a rule has one of \"answer\", \"fault\" and \"hold\""));
    long number = 0;
    if (rule.contains(kAnswer)) {
        // An answer may be negative, down to minus the int maximum, so the codes -1 and -10 can be
        // planned.
        if (!wholeNumber(rule.value(kAnswer), -double(std::numeric_limits<int>::max()), number))
            return refuse(QStringLiteral("\"answer\" is not a whole number"));
        fault.kind = SimEskolFaults::Kind::Answer;
        fault.answer = number;
    } else if (rule.contains(kHold)) {
        // A hold needs at least 1 ms, and int(number) cannot overflow because wholeNumber caps the
        // value at the int maximum.
        if (!wholeNumber(rule.value(kHold), 1, number))
            return refuse(QStringLiteral("\"hold\" is not a whole number of milliseconds above 0"));
        fault.kind = SimEskolFaults::Kind::Hold;
        fault.holdMs = int(number);
    } else if (!kindFromText(rule.value(kFault).toString(), fault.kind)) {
        return refuse(QStringLiteral("\"fault\" is none of noAnswer, drop, malformed and killed"));
    }
    // Without "times" a rule stays at -1 and applies to every call; a killed rule is the
    // exception.
    if (rule.contains(kTimes)) {
        if (!wholeNumber(rule.value(kTimes), 1, number))
            return refuse(QStringLiteral("\"times\" is not a whole number above 0"));
        fault.times = int(number);
    } else if (fault.kind == SimEskolFaults::Kind::Killed) {
        // A program dies of a planned death once: started again, it goes on.
        fault.times = 1;
    }
    if (rule.contains(kFirst)) {
        if (!rule.value(kFirst).isString())
            return refuse(QStringLiteral("\"first\" is not a text"));
        fault.first = rule.value(kFirst).toString();
    }
    return true;
}

// Stops at the first bad entry. The hash may then hold entries already read, but loadFile adopts
// it only on success.
bool readPlan(const QByteArray &content, QHash<int, SimEskolFaults::Fault> &faults, QString &error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        error = QStringLiteral("not a JSON object");
        return false;
    }
    const QJsonObject plan = document.object();
    for (auto entry = plan.begin(); entry != plan.end(); ++entry) {
        const int method = methodFromName(entry.key());
        if (method == 0) {
            error = QStringLiteral("no operation \"%1\"").arg(entry.key());
            return false;
        }
        SimEskolFaults::Fault fault;
        if (!readRule(entry.key(), entry.value(), fault, error))
            return false;
        // JSON object keys are unique, so each method gets at most one rule from a plan.
        faults.insert(method, fault);
    }
    return true;
}

} // namespace

void SimEskolFaults::set(BoxMethod method, const Fault &fault)
{
    // Replaces any rule the method had; uses recorded earlier are not subtracted from it.
    m_faults.insert(static_cast<int>(method), fault);
}

void SimEskolFaults::clear()
{
    m_faults.clear();
}

SimEskolFaults::Fault SimEskolFaults::take(BoxMethod method, const QString &firstArgument)
{
    auto found = m_faults.find(static_cast<int>(method));
    // No rule, a rule used up (times 0) or a first-argument filter that does not match each give a
    // Kind::None fault. With first set to "Frame_1", a call for "Frame_2" spends no use.
    if (found == m_faults.end() || found->times == 0 || (!found->first.isEmpty() && found->first != firstArgument))
        return Fault();
    // The returned copy carries the count before this call: 2 on the first of two uses.
    const Fault fault = *found;
    // Only counted rules spend and record uses; a rule for every call (-1) is never written to the
    // uses file.
    if (found->times > 0) {
        --found->times;
        recordUse(static_cast<int>(method));
    }
    return fault;
}

QString SimEskolFaults::usesFile(const QString &runFolder, const QString &planFile)
{
    // One file a plan, named after it and told apart from a plan of the same name elsewhere.
    const QFileInfo plan(planFile);
    // The first 12 hex digits of the SHA-1 of the absolute plan path: plan.json in two folders
    // gives two uses files with different digits.
    const QByteArray path = QCryptographicHash::hash(plan.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(runFolder).filePath(kUsesFolder + QLatin1Char('/') + plan.fileName() + QLatin1Char('.')
                                    + QString::fromLatin1(path.left(kUsesPathDigits)) + kUsesSuffix);
}

bool SimEskolFaults::loadFile(const QString &path, QString *error)
{
    QFile file(path);
    // A missing or unreadable file reads as empty content, which loads as no faults.
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A run that begins removes the folder of the one before, uses and all: a program of that run
    // still serving the new one counts afresh.
    const bool usesKept = m_uses.isEmpty() || m_usesFile.isEmpty() || QFileInfo::exists(m_usesFile);
    // Same content, already read and uses intact: nothing reloads, and the counts stay as take
    // left them.
    if (m_fileRead && content == m_fileContent && usesKept)
        return true;
    QHash<int, Fault> faults;
    QString reason;
    // Empty content skips parsing and loads an empty plan. A bad plan returns before any member
    // changes.
    if (!content.isEmpty() && !readPlan(content, faults, reason)) {
        if (error)
            *error = reason;
        return false;
    }
    // The uses kept in the run count only for the plan they were made with.
    m_usesFile = m_runFolder.isEmpty() ? QString() : usesFile(m_runFolder, path);
    m_planDigest = QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex();
    m_uses.clear();
    QFile kept(m_usesFile);
    if (!m_usesFile.isEmpty() && kept.open(QIODevice::ReadOnly)) {
        const QJsonObject uses = QJsonDocument::fromJson(kept.readAll()).object();
        // Stored counts apply only when their digest matches this content; an edited plan starts
        // from zero uses.
        if (uses.value(kUsesPlan).toString().toLatin1() == m_planDigest) {
            const QJsonObject calls = uses.value(kUsesCalls).toObject();
            for (auto call = calls.begin(); call != calls.end(); ++call)
                m_uses.insert(methodFromName(call.key()), call.value().toInt());
        }
    }
    // Each counted rule's times drops by its uses and never goes below 0: times 3 with 2 uses
    // leaves 1, and with 5 uses it leaves 0.
    for (auto fault = faults.begin(); fault != faults.end(); ++fault) {
        if (fault->times > 0)
            fault->times = qMax(0, fault->times - m_uses.value(fault.key()));
    }
    m_faults = faults;
    m_fileContent = content;
    m_fileRead = true;
    return true;
}

void SimEskolFaults::recordUse(int method)
{
    m_uses[method] += 1;
    if (m_usesFile.isEmpty())
        return;
    // The sub-folder is made on every use, since it may not exist yet in this run.
    QDir().mkpath(QFileInfo(m_usesFile).absolutePath());
    QJsonObject calls;
    for (auto use = m_uses.cbegin(); use != m_uses.cend(); ++use)
        calls.insert(boxMethodName(use.key()), use.value());
    // QSaveFile replaces the uses file only on commit, so a program killed mid-write leaves the
    // former counts. If open fails, the counts stay only in memory.
    QSaveFile file(m_usesFile);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(QJsonObject{{kUsesPlan, QString::fromLatin1(m_planDigest)}, {kUsesCalls, calls}}).toJson());
        file.commit();
    }
}
