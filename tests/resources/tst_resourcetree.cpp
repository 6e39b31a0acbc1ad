// Every embedded resource name the plug-in reads resolves and opens: settings templates,
// steel lists, element files, fonts and images (each image decodes, also as an icon). The
// resources are those the plug-in module registers when the host loads it: the test links
// nothing of the plug-in and loads Vantrel.so.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibrary>
#include <QPainter>
#include <QResource>
#include <QTest>

namespace {

// Loads the plug-in module at run time and checks the resource tree it registers: each expected
// name opens, has the expected compression, decodes, and has the sizes the layout relies on. Name
// lists start as space-separated strings split by words(), or are built by mapImages() and
// elementFileNames(). prefixed() joins them to their directory, and imageSets() groups them per
// directory for every image test to walk. initTestCase must run first, because no such resource
// exists until m_module is loaded. Exact per-directory counts, together with the opening check of
// every listed name, tie each directory to exactly the listed names.
QStringList words(const char *list)
{
    return QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// 49 names; with SteelSection and SteelMap they make the 51 files prefixesHoldNothingElse expects
// under :/Main. A suffix _N, _H, _D, _O or _U marks one state of a picture, which
// statesShareTheirSize compares by size.
const char *const mainImages =
    "About_H About_N Cadre Delete_H Delete_N IconVantrel IconVantrelNotif LANG_D LANG_H LANG_N Moins_H Moins_N "
    "Param_H Param_N Parametre_H Parametre_N Plus_D Plus_H Plus_N Project_Dir_H Project_Dir_N Project_Open_H "
    "Project_Open_N Quit150_H Quit150_N Quit200_H Quit200_N Quit_H Quit_N Update_H Update_N VANTREL_NIVALO "
    "bigIcone copy_H copy_N logo notes_H notes_N pdf_H pdf_N search_H search_N tree_close_D tree_close_H "
    "tree_close_N tree_open_H tree_open_N video_H video_N";
// 47 names, all of :/Param; Save and Print with their 150 and 200 variants are among the scaled
// pictures statesShareTheirSize requires.
const char *const paramImages =
    "Back_D Back_H Back_N Connect EskolExpress EskolTecto EskolTectoG Eurocode Filter General General_H Help_H "
    "Help_N LinkS_H LinkS_N Link_H Link_N Link_O Mat Pdf_H Pdf_N Print150_H Print150_N Print200_H Print200_N "
    "PrintHTML_D PrintHTML_H PrintHTML_N Print_H Print_N Reload_D Reload_H Reload_N Save150_H Save150_N Save200_H "
    "Save200_N Save_H Save_N Select URL User_H User_N Writing close coche_N icone";
// 47 names, all of :/Logo.
const char *const logoImages =
    "2D_Horiz 2D_Obl 2D_Vert 3D_Coques 3D_Poutres EX_Arba EX_Chevron EX_FermeA EX_FermeB EX_FermeC EX_FermeDF "
    "EX_FermeL EX_FermeP EX_Gen EX_Ossature EX_Panne EX_Paroi EX_Poteau EX_Solive Localisation Nivalo Report "
    "Steel_Base_Art Steel_Base_Enc Steel_Beam Steel_Beam_Cleat Steel_Beam_Splice Steel_Column Steel_Column_Cleat "
    "Wood_Gash Wood_Gash1 Wood_Gash2 Wood_Gash3 Wood_Gash4 Wood_Organs Wood_Organs1 Wood_Organs2 Wood_Organs3 "
    "Wood_Organs4 Wood_Plate Wood_Plate1 Wood_Plate2 Wood_Plate3 Wood_Plate4 Wood_Plate5 Wood_Plate6 Wood_Plate7";
const char *const flagImages = "Flag_fr Flag_sw Flag_eu";
const char *const styleImages = "arrow_down arrow_left arrow_right arrow_up cbChecked cbUnChecked menuChecked "
                                "menuUncheckedHover rbChecked rbUnChecked spin_down spin_up";
const char *const updateImages = "cancel_H cancel_N down_H down_N down_U";
// Seven names filling :/Vantrel; R_C and C have fixed sizes in laidOutSizes.
const char *const letterImages = "A C E F R_C S T";

// Crosses four kinds with four country suffixes, kind first, giving 16 names from Zone_F to
// ZoneSeism_UK, which is all of :/Map.
QStringList mapImages()
{
    QStringList names;
    for (const QString &kind : words("Zone_ ZoneSnow_ ZoneWind_ ZoneSeism_")) {
        for (const QString &country : words("F S B UK"))
            names.append(kind + country);
    }
    return names;
}

// Builds the 44 names of :/Steel by combining each of the four families with each of the eleven
// diameters. Each name is the family, a blank, M, the diameter and the family's suffix, so AN with
// 8 gives "AN M8-1RD-1E"; ANR and ANC share one suffix.
QStringList elementFileNames()
{
    const QStringList diameters = words("8 10 12 14 16 18 20 22 24 27 30");
    const QList<QPair<QString, QString>> families = {{QStringLiteral("AN"), QStringLiteral("-1RD-1E")},
                                                     {QStringLiteral("ANR"), QStringLiteral("-2RD-3E")},
                                                     {QStringLiteral("ANC"), QStringLiteral("-2RD-3E")},
                                                     {QStringLiteral("BL"), QStringLiteral("-2RD-1E")}};
    QStringList names;
    for (const auto &family : families) {
        for (const QString &d : diameters)
            names.append(family.first + QStringLiteral(" M") + d + family.second);
    }
    return names;
}

// Turns bare names into resource paths, so prefix Main and name logo give :/Main/logo; an empty
// list gives an empty list.
QStringList prefixed(const QString &prefix, const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths.append(QStringLiteral(":/") + prefix + QLatin1Char('/') + name);
    return paths;
}

// One picture directory: its prefix without the :/ root, and the bare names under it.
struct ImageSet {
    const char *prefix;
    QStringList names;
};

// The eight picture directories, 186 names in all, rebuilt on each call. everyNameOpens, storage,
// imagesDecode, statesShareTheirSize and contactSheet all walk this list, so a name added here is
// checked by each of them.
QList<ImageSet> imageSets()
{
    return {{"Main", words(mainImages)},         {"Param", words(paramImages)},  {"Logo", words(logoImages)},
            {"Map", mapImages()},                {"Flag", words(flagImages)},    {"StyleSheet", words(styleImages)},
            {"Update", words(updateImages)},     {"Vantrel", words(letterImages)}};
}

} // namespace

class TestResourceTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyNameOpens_data();
    void everyNameOpens();
    void storage();
    void prefixesHoldNothingElse_data();
    void prefixesHoldNothingElse();
    void imagesDecode_data();
    void imagesDecode();
    void statesShareTheirSize();
    void laidOutSizes_data();
    void laidOutSizes();
    void namesAreCaseSensitive();
    void linkColours();
    void fonts_data();
    void fonts();
    void contactSheet();

private:
    // Holds the plug-in module for the whole run; nothing unloads it, so its resources stay
    // registered for every slot after initTestCase.
    QLibrary m_module;
};

void TestResourceTree::initTestCase()
{
    // Checked before loading, which shows that the resources found later come from the module and
    // not from anything linked into the test.
    QVERIFY2(!QDir(QStringLiteral(":/Settings")).exists(), "resources registered before the module is loaded");
    m_module.setFileName(QStringLiteral(VANTREL_BINARY_DIR "/Vantrel.so"));
    QVERIFY2(m_module.load(), qPrintable(m_module.errorString()));
    // Only proves the entry point is exported; it is not called, and the later slots rely on
    // loading alone to register the resources.
    QVERIFY(m_module.resolve("plugin_x64_init"));
}

// One row per path, named by the path: the five settings templates, the two steel tables under
// :/Main, the four fonts, the 44 element files and every picture.
void TestResourceTree::everyNameOpens_data()
{
    QTest::addColumn<QString>("path");
    QStringList paths = prefixed(QStringLiteral("Settings"),
                                 words("VantrelS VantrelA MaterialE LinkSE Default_Localisation"));
    paths += prefixed(QStringLiteral("Main"), words("SteelSection SteelMap"));
    paths += prefixed(QStringLiteral("fonts"), words("Lato Lato_black Lato_bold Lato_light"));
    paths += prefixed(QStringLiteral("Steel"), elementFileNames());
    for (const ImageSet &set : imageSets())
        paths += prefixed(QString::fromLatin1(set.prefix), set.names);
    for (const QString &path : qAsConst(paths))
        QTest::newRow(qPrintable(path)) << path;
}

void TestResourceTree::everyNameOpens()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    // Both the size and the read content must be non-empty, so a registered but empty entry fails
    // even though it opens.
    QVERIFY(file.size() > 0);
    QVERIFY(!file.readAll().isEmpty());
}

void TestResourceTree::storage()
{
    // The element files are stored compressed; pictures and fonts as they are.
    for (const QString &path : prefixed(QStringLiteral("Steel"), elementFileNames()))
        QCOMPARE(QResource(path).compressionAlgorithm(), QResource::ZlibCompression);
    // Fonts and all pictures must be uncompressed; isValid comes first so that a missing name
    // fails here with its path.
    QStringList plain = prefixed(QStringLiteral("fonts"), words("Lato Lato_black Lato_bold Lato_light"));
    for (const ImageSet &set : imageSets())
        plain += prefixed(QString::fromLatin1(set.prefix), set.names);
    for (const QString &path : qAsConst(plain)) {
        const QResource resource(path);
        QVERIFY2(resource.isValid(), qPrintable(path));
        QVERIFY2(resource.compressionAlgorithm() == QResource::NoCompression, qPrintable(path));
    }
}

// Exact file counts per directory, equal to the names listed for each in everyNameOpens: 49
// pictures plus two tables in Main, and 4 × 11 element files in Steel. Together the two tests
// leave no room for an extra entry.
void TestResourceTree::prefixesHoldNothingElse_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("count");
    QTest::newRow("Settings") << ":/Settings" << 5;
    QTest::newRow("fonts") << ":/fonts" << 4;
    QTest::newRow("Main") << ":/Main" << 51;
    QTest::newRow("Param") << ":/Param" << 47;
    QTest::newRow("Logo") << ":/Logo" << 47;
    QTest::newRow("Map") << ":/Map" << 16;
    QTest::newRow("Flag") << ":/Flag" << 3;
    QTest::newRow("StyleSheet") << ":/StyleSheet" << 12;
    QTest::newRow("Update") << ":/Update" << 5;
    QTest::newRow("Vantrel") << ":/Vantrel" << 7;
    QTest::newRow("Steel") << ":/Steel" << 44;
}

void TestResourceTree::prefixesHoldNothingElse()
{
    QFETCH(QString, prefix);
    QFETCH(int, count);
    // QDir::Files counts files only, so a subdirectory under a prefix is not counted.
    QCOMPARE(QDir(prefix).entryList(QDir::Files).size(), count);
}

void TestResourceTree::imagesDecode_data()
{
    QTest::addColumn<QString>("path");
    for (const ImageSet &set : imageSets()) {
        for (const QString &path : prefixed(QString::fromLatin1(set.prefix), set.names))
            QTest::newRow(qPrintable(path)) << path;
    }
}

// Each picture must be readable by an image plug-in, decode to a non-null image, hold at least two
// distinct pixel values and give a 16 × 16 pixmap through QIcon.
void TestResourceTree::imagesDecode()
{
    QFETCH(QString, path);
    QImageReader reader(path);
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // Something is drawn: not every pixel is the same.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool varied = false;
    // After conversion every pixel compares in one format; the loops stop at the first pixel that
    // differs from the top-left one, so a picture of one flat colour, transparent included, fails.
    for (int y = 0; y < argb.height() && !varied; ++y) {
        for (int x = 0; x < argb.width() && !varied; ++x)
            varied = argb.pixel(x, y) != argb.pixel(0, 0);
    }
    QVERIFY(varied);
    const QIcon icon(path);
    QVERIFY(!icon.isNull());
    // A non-null 16 × 16 pixmap shows the icon can render the file at the smallest size the test
    // asks for.
    QVERIFY(!icon.pixmap(QSize(16, 16)).isNull());
}

// Each picture ending in _N that is not a 150 or 200 variant is taken as a base. Its other
// existing states must match its size, and its scaled variants must be 1.5 and 2 times that size.
// Quit_N at 32 × 35 gives 48 × 53 for Quit150_N (QSize rounds the 52.5) and 64 × 70 for Quit200_N.
void TestResourceTree::statesShareTheirSize()
{
    // The states of one picture and its scaled variants: same picture, sizes 1, 1.5 and 2 times.
    for (const ImageSet &set : imageSets()) {
        for (const QString &name : set.names) {
            const QString path = QStringLiteral(":/%1/%2").arg(QString::fromLatin1(set.prefix), name);
            if (!name.endsWith(QLatin1String("_N")) || name.contains(QLatin1String("150"))
                || name.contains(QLatin1String("200")))
                continue;
            // Dropping the two characters _N leaves the base, :/Param/Save_N giving :/Param/Save,
            // to which state letters and scale numbers are appended.
            const QString base = path.chopped(2);
            if (base == QLatin1String(":/Main/Project_Dir")) // laid out at 15 x 15 and 15 x 14
                continue;
            // QImageReader::size takes the size without a full decode; a state or variant that
            // does not exist is simply not compared.
            const QSize size = QImageReader(path).size();
            for (const QString &state : words("H D O U")) {
                if (QFile::exists(base + QLatin1Char('_') + state))
                    QCOMPARE(QImageReader(base + QLatin1Char('_') + state).size(), size);
            }
            for (int scale : {150, 200}) {
                const QString variant = base + QString::number(scale) + QStringLiteral("_N");
                if (QFile::exists(variant))
                    QCOMPARE(QImageReader(variant).size(), size * scale / 100);
            }
        }
    }
    // The scaled variants exist exactly for save, print and quit.
    for (const QString &path : words(":/Param/Save :/Param/Print :/Main/Quit")) {
        for (const QString &variant : words("150_N 150_H 200_N 200_H"))
            QVERIFY2(QFile::exists(path + variant), qPrintable(path + variant));
    }
}

// Sizes the plug-in's layout depends on. Project_Dir_N and Project_Dir_H differ here, which is why
// statesShareTheirSize skips that pair.
void TestResourceTree::laidOutSizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("IconVantrel") << ":/Main/IconVantrel" << QSize(23, 20);
    QTest::newRow("R_C") << ":/Vantrel/R_C" << QSize(64, 41);
    QTest::newRow("C") << ":/Vantrel/C" << QSize(65, 41);
    QTest::newRow("About_H") << ":/Main/About_H" << QSize(50, 50);
    QTest::newRow("Parametre_N") << ":/Main/Parametre_N" << QSize(64, 64);
    QTest::newRow("Quit_N") << ":/Main/Quit_N" << QSize(32, 35);
    QTest::newRow("down_H") << ":/Update/down_H" << QSize(31, 31);
    QTest::newRow("pdf_N") << ":/Main/pdf_N" << QSize(213, 214);
    QTest::newRow("notes_H") << ":/Main/notes_H" << QSize(200, 200);
    QTest::newRow("search_N") << ":/Main/search_N" << QSize(96, 96);
    QTest::newRow("EskolTectoG") << ":/Param/EskolTectoG" << QSize(33, 31);
    QTest::newRow("Plus_D") << ":/Main/Plus_D" << QSize(36, 36);
    QTest::newRow("copy_H") << ":/Main/copy_H" << QSize(300, 280);
    QTest::newRow("tree_close_D") << ":/Main/tree_close_D" << QSize(10, 20);
    QTest::newRow("logo") << ":/Main/logo" << QSize(21, 175);
    QTest::newRow("Project_Dir_N") << ":/Main/Project_Dir_N" << QSize(15, 15);
    QTest::newRow("Project_Dir_H") << ":/Main/Project_Dir_H" << QSize(15, 14);
    QTest::newRow("Link_O") << ":/Param/Link_O" << QSize(33, 31);
    QTest::newRow("icone") << ":/Param/icone" << QSize(16, 16);
    QTest::newRow("Nivalo") << ":/Logo/Nivalo" << QSize(21, 157);
    QTest::newRow("VANTREL_NIVALO") << ":/Main/VANTREL_NIVALO" << QSize(32, 354);
    QTest::newRow("cbChecked") << ":/StyleSheet/cbChecked" << QSize(13, 13);
    QTest::newRow("spin_up") << ":/StyleSheet/spin_up" << QSize(15, 9);
}

void TestResourceTree::laidOutSizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Uses the full decode, so a file that does not decode gives a null size and fails.
    QCOMPARE(QImageReader(path).read().size(), size);
}

// Resource lookup tells case apart: close and logo exist but Close does not, and :/Main/Logo must
// not resolve although :/Logo is a directory. The Steel pair shows that each family has one fixed
// suffix: ANR goes only with -2RD-3E.
void TestResourceTree::namesAreCaseSensitive()
{
    QVERIFY(QFile::exists(QStringLiteral(":/Param/close")));
    QVERIFY(!QFile::exists(QStringLiteral(":/Param/Close")));
    QVERIFY(!QFile::exists(QStringLiteral(":/Main/Logo")));
    QVERIFY(QFile::exists(QStringLiteral(":/Steel/ANR M18-2RD-3E")));
    QVERIFY(!QFile::exists(QStringLiteral(":/Steel/ANR M18-2RD-1E")));
    // The check mark of a checked group box.
    QCOMPARE(QImageReader(QStringLiteral(":/Param/coche_N")).read().size(), QSize(13, 13));
    QVERIFY(!QFile::exists(QStringLiteral(":/Param/Coche_N")));
    // Names the report dialog refers to without a picture behind them.
    QVERIFY(!QDir(QStringLiteral(":/Main/Resources")).exists());
}

// Reduces each picture to red and blue totals weighted by alpha, so fully transparent pixels count
// for nothing. Link_N must be more than twice as blue as red, and Link_O more than twice as red as
// blue.
void TestResourceTree::linkColours()
{
    // The parts-connection dialog tells the two link methods apart by colour only.
    const auto inkOf = [](const QString &path) {
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        // Each pixel adds up to 255 × 255 per channel, and the totals grow with the picture's
        // area, hence qint64.
        qint64 red = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                red += c.red() * c.alpha();
                blue += c.blue() * c.alpha();
            }
        }
        return qMakePair(red, blue);
    };
    const auto byName = inkOf(QStringLiteral(":/Param/Link_N"));
    const auto automatic = inkOf(QStringLiteral(":/Param/Link_O"));
    QVERIFY(byName.second > 2 * byName.first);
    QVERIFY(automatic.first > 2 * automatic.second);
}

// Expected weight per font file, as QFont weight values, compared with what the font database
// reports for the registered file.
void TestResourceTree::fonts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("weight");
    QTest::newRow("regular") << ":/fonts/Lato" << int(QFont::Normal);
    QTest::newRow("black") << ":/fonts/Lato_black" << int(QFont::Black);
    QTest::newRow("bold") << ":/fonts/Lato_bold" << int(QFont::Bold);
    QTest::newRow("light") << ":/fonts/Lato_light" << int(QFont::Light);
}

void TestResourceTree::fonts()
{
    QFETCH(QString, path);
    QFETCH(int, weight);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.startsWith(QByteArray("\x00\x01\x00\x00", 4))); // TrueType outlines
    // Registering from the bytes tests exactly the data checked above; a negative id means the
    // font database rejected it.
    const int id = QFontDatabase::addApplicationFontFromData(data);
    QVERIFY(id >= 0);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    QVERIFY2(!families.isEmpty() && families.first().startsWith(QLatin1String("Lato")),
             qPrintable(families.join(',')));
    QFontDatabase database;
    bool found = false;
    // The weight may come from any style of any family the file registered; once found is true it
    // stays true.
    for (const QString &family : families) {
        for (const QString &style : database.styles(family))
            found = found || database.weight(family, style) == weight;
    }
    QVERIFY(found);
    // Unregisters the font so that later rows' style lookups for the same family see only their
    // own file.
    QFontDatabase::removeApplicationFont(id);
}

// 186 pictures at 12 per row in 120-pixel cells give a 1440 × 1920 sheet of 16 rows; the row count
// rounds up so a partial last row still fits.
void TestResourceTree::contactSheet()
{
    // All pictures on one sheet, for a look by eye (written when an artefact folder is set).
    const QString folder = qEnvironmentVariable("VANTREL_ARTIFACT_DIR");
    if (folder.isEmpty())
        QSKIP("no artefact folder");
    const int cell = 120;
    int count = 0;
    for (const ImageSet &set : imageSets())
        count += set.names.size();
    const int columns = 12;
    QImage sheet(columns * cell, (count + columns - 1) / columns * cell, QImage::Format_ARGB32);
    sheet.fill(QColor(212, 208, 200));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    int index = 0;
    for (const ImageSet &set : imageSets()) {
        for (const QString &name : set.names) {
            const QImage image(QStringLiteral(":/%1/%2").arg(QString::fromLatin1(set.prefix), name));
            // A 4-pixel margin leaves 112 × 98 for the picture and a 14-pixel strip just below it
            // for the name, all within the 120-pixel cell.
            const QRect box((index % columns) * cell + 4, (index / columns) * cell + 4, cell - 8, cell - 22);
            // boundedTo keeps the target no larger than the picture, so small pictures stay at
            // their own size and only large ones shrink: 23 × 20 stays, 300 × 280 becomes 105 ×
            // 98.
            const QImage fitted = image.scaled(box.size().boundedTo(image.size()), Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation);
            // Centred across the box and aligned to its top: the 23-pixel-wide IconVantrel sits
            // (112 − 23) / 2 = 44 pixels in.
            painter.drawImage(box.topLeft() + QPoint((box.width() - fitted.width()) / 2, 0), fitted);
            painter.drawText(QRect(box.left(), box.bottom() + 2, box.width(), 14), Qt::AlignCenter, name);
            ++index;
        }
    }
    painter.end();
    QVERIFY(sheet.save(QDir(folder).filePath(QStringLiteral("resource_images.png"))));
}

QTEST_MAIN(TestResourceTree)
#include "tst_resourcetree.moc"
