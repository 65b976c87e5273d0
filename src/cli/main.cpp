// tokovnik-cli: the editor's reading, translation and drawing for batches of
// ".tkv" files, without a window.
#include "cli/assignment.h"
#include "cli/check.h"
#include "cli/cliui.h"
#include "cli/compare.h"
#include "cli/dump.h"
#include "cli/grade.h"
#include "cli/import.h"
#include "cli/loading.h"
#include "cli/output.h"
#include "cli/run.h"
#include "cli/subcommand.h"

#include "editing/apply.h"
#include "pascal/pascalfile.h"
#include "pascal/translator.h"
#include "render/imageexport.h"
#include "render/printpages.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tok;
using namespace tok::cli;

// Printed as it stands with fputs, so a percent sign needs no doubling. The text is kept by hand:
// the command names have to follow subcommands() and assignmentCommands(), and the range 1 to 4
// for --scale has to follow largestPngScale, which the message in scaleWanted picks up by itself.
// Scripts can depend on the exit codes and output forms given here, so a change in a command's
// results belongs in this text too.
const char *const helpText =
    "Upotreba:\n"
    "  tokovnik-cli pas DATOTEKA.tkv... [-o FOLDER]\n"
    "      Prevodi svaku datoteku u Pascal, kao \"Alg >> Pas\" i \"Snimi PAS\" u editoru:\n"
    "      datoteka dobija ime dokumenta i nastavak \".pas\" (redovi zavrseni sa CR LF,\n"
    "      UTF-8). Bez -o ide u folder ulazne datoteke (tamo bi je snimio i editor\n"
    "      posle \"Otvori\"); sa -o u FOLDER, koji se pravi ako ne postoji. Kad dve\n"
    "      datoteke daju isto ime, druga prepisuje prvu, uz upozorenje.\n"
    "  tokovnik-cli image DATOTEKA.tkv SLIKA.png|SLIKA.svg|SLIKA.pdf [--scale N]\n"
    "      Crta sve dijagrame kao na ekranu, bez crvenog okvira izabranog bloka,\n"
    "      isecene na nacrtano uz beli rub od 20 piksela. Format se bira po nastavku.\n"
    "      Pise samo tu jednu datoteku. PNG sa --scale N (1 do 4, bez nje 1) ima N\n"
    "      piksela po strani za svaki piksel ekrana (za ostrinu pri stampi).\n"
    "      Slika se crta i pise deo po deo, pa velicinu ogranicava samo format: PNG\n"
    "      ima najvise 8388608 piksela u sirinu i 4294967296 piksela u svemu; SVG i\n"
    "      PDF nemaju granicu (PDF visi od 200 inca ide na vise strana, deli se\n"
    "      izmedju blokova, a siri se smanjuje na tu sirinu).\n"
    "  tokovnik-cli print DATOTEKA.tkv STAMPA.pdf\n"
    "      Pise PDF sa stranama kakve daje \"Stampaj\" u editoru: A4, margine od\n"
    "      15 mm, svi dijagrami, smanjeni na sirinu strane kad su siri, na onoliko\n"
    "      strana koliko treba, podeljeni izmedju blokova, a u dnu svake strane ime\n"
    "      dokumenta i \"strana N od M\".\n"
    "  tokovnik-cli check DATOTEKA.tkv... [--declarations DATOTEKA] [--strict]\n"
    "      Za svaku datoteku kaze da li se otvara, koje strukture nisu zatvorene\n"
    "      (while, for i repeat petlja, if-then, if-then-else, case), koji kraj\n"
    "      nema svoju strukturu i koji dijagram nema END, a zatim sta nalazi\n"
    "      \"Proveri algoritam\" u editoru, svako upozorenje na svom bloku:\n"
    "        DATOTEKA: dijagram D, blok K (Prav, \"s := s + x\"): Upozorenje: poruka\n"
    "      (promenljiva koja se cita pre nego sto dobije vrednost, petlja ciji\n"
    "      uslov telo ne menja, for petlja kojoj telo menja promenljivu, funkcija\n"
    "      koja se na nekom putu zavrsava bez rezultata, promenljiva koja dobija\n"
    "      vrednost a nigde se ne cita). Deklaracije glavnog programa daje\n"
    "      --declarations, kao za run. Izlazni kod: 0 kad se sve datoteke otvaraju\n"
    "      i svi dijagrami su zavrseni, i kad ima samo upozorenja; 1 kad se neka\n"
    "      datoteka ne otvara ili neki dijagram nije zavrsen (otvorena struktura,\n"
    "      kraj bez svoje strukture, nema END); sa --strict i kad ima upozorenja.\n"
    "  tokovnik-cli dump DATOTEKA.tkv [--obnovi]\n"
    "      Ispisuje dokument kao JSON, onakav kakav je posle citanja datoteke, ili\n"
    "      posle \"Obnovi\" (F1) sa --obnovi:\n"
    "      {\"caption\": \"Tokovnik - Ime\", \"lastDiagramIndex\": n, \"koja_lista\": n,\n"
    "       \"koje_mesto\": n, \"diagrams\": [[blok, ...], ...], \"connectors\":\n"
    "       [[left, top, width, height], ...]}\n"
    "      gde je blok {\"index\", \"oblik\", \"Left\", \"Top\", \"Width\", \"Height\", \"refy\",\n"
    "       \"hy\", \"brred\", \"lines\": [tekst, ...], \"wrapped\": [da li se red nastavlja\n"
    "       u sledecem, jer ga je prelomio prozor \"Tekst\", ...], \"gde\", \"cgde\", \"chy\", \"prip\",\n"
    "       \"pomak\", \"endp\", \"selektovan\", \"nest\": {\"pos\", \"kind\", \"yesBranch\",\n"
    "       \"parent\"}}; \"parent\" je indeks, u istom dijagramu, bloka ciji je cvor\n"
    "      roditelj (null kad ga nema), a \"connectors\" su linije redom kako ih\n"
    "      editor cuva.\n"
    "  tokovnik-cli run DATOTEKA.tkv [--declarations DATOTEKA] [--input DATOTEKA]\n"
    "                  [--timeout SEKUNDE]\n"
    "      Prevodi dokument kao \"Alg >> Pas\", posle reda \"program\" dodaje redove\n"
    "      datoteke --declarations (kao da ih je neko otkucao u prozoru koda),\n"
    "      prevodi program sa fpc (Free Pascal, Debian paket fp-compiler) u\n"
    "      privremenom folderu i pokrece ga. Ulaz programa je datoteka --input, a\n"
    "      bez nje standardni ulaz; njegov izlaz ide na standardni izlaz. Kad se\n"
    "      program ne prevodi, svaka poruka prevodioca ide na standardni izlaz za\n"
    "      greske, recima editora, kao\n"
    "        DATOTEKA: dijagram D, blok K (Prav, \"x := 1\"): Greska: poruka\n"
    "      gde je D indeks dijagrama (0 je glavni program), K indeks bloka u njemu,\n"
    "      zatim vrsta bloka kako je zove meni bloka (Prav, Unos, Iznos,\n"
    "      If..then..else, While petlja > Pocetak, Kraj programa, ...; START,\n"
    "      Procedura i Funkcija za prve blokove) i prvi red njegovog teksta, pa\n"
    "      \"Greska\" ili \"Upozorenje\" i poruka, na srpskom kad je prevodilac ima u\n"
    "      datoteci poruka Tokovnika, inace na engleskom; poruka o redu koji nije\n"
    "      dosao iz bloka (na primer deklaracija) glasi \"DATOTEKA: red R: poruka\".\n"
    "      Greska pri izvrsavanju imenuje blok svog reda isto tako i kaze sta znaci:\n"
    "        DATOTEKA: dijagram 0, blok 4 (Prav, \"s := s div k\"): Deljenje nulom\n"
    "        (greska 200)\n"
    "      Program se prekida posle --timeout sekundi (podrazumevano 10).\n"
    "      Izlazni kod: 0 kad se program zavrsio sa 0; 1 kad nema fpc ili neka\n"
    "      datoteka ne moze da se procita; 2 kad se program ne prevodi (ili komandna\n"
    "      linija nije ispravna); 3 kad je prekinut jer je trajao predugo; 4 kad se\n"
    "      zavrsio greskom pri izvrsavanju ili izlaznim kodom razlicitim od 0.\n"
    "  tokovnik-cli trace DATOTEKA.tkv [--declarations DATOTEKA] [--input DATOTEKA]\n"
    "                    [--timeout SEKUNDE]\n"
    "      Tabela pracenja: program, preveden kao za run, izvrsava se pod gdb\n"
    "      (Debian paket gdb) korak po korak, kao sa \"Korak\" u prozoru koda, i za\n"
    "      svaki korak se ispisuje jedan red\n"
    "        dijagram D, blok K (Prav, \"x := 1\"): ime=vrednost ...\n"
    "      sa blokom koraka, imenovanim kao u porukama za run, i promenljivim koje\n"
    "      je taj korak promenio (imena malim slovima, vrednosti kako ih gdb\n"
    "      ispisuje). Ulaz programa je datoteka --input, a bez nje standardni\n"
    "      ulaz, procitan do kraja; sta program ispisuje ide na standardni izlaz\n"
    "      za greske. Izlazni kodovi kao za run.\n"
    "  tokovnik-cli import PROGRAM.pas DATOTEKA.tkv [--declarations DATOTEKA]\n"
    "      Uvozi Pascal program kao \"Uvezi Pascal...\" u editoru: glavni program i\n"
    "      svaka procedura i funkcija postaju dijagrami, napravljeni komandama\n"
    "      menija bloka, i dokument se snima u DATOTEKA.tkv. Deklaracije glavnog\n"
    "      programa (uses, const, type, var) idu red po red u datoteku\n"
    "      --declarations, koju run i trace primaju nazad. Program koji ne moze da\n"
    "      se nacrta (case sa else, goto, with, procedura u proceduri, izuzeci,\n"
    "      naredba duza od 6 linija bloka) se odbija porukom\n"
    "        PROGRAM.pas: red R, kolona K: razlog\n"
    "      i nista se ne pise. Izlazni kod: 0 kad je uvezen; 1 kad neka datoteka ne\n"
    "      moze da se procita ili zapise; 2 kad komandna linija nije ispravna; 3\n"
    "      kad je program odbijen.\n"
    "  tokovnik-cli compare RESENJE.tkv RAD.tkv [--json]\n"
    "      Poredi strukturu rada ucenika sa resenjem: glavni program sa glavnim\n"
    "      programom, procedure i funkcije po imenu, a kad imena nema, po obliku.\n"
    "      Blokovi se porede po obliku i tekstu, bez obzira na razmake i velika i\n"
    "      mala slova, a imena promenljivih ucenika citaju se kao imena resenja na\n"
    "      istim mestima. Svaka razlika je jedna recenica koja imenuje blok u oba\n"
    "      dokumenta: blok nedostaje ili je visak, drugog je oblika ili teksta, grana\n"
    "      nedostaje ili je visak, blok je na drugom mestu, procedura ili funkcija\n"
    "      nedostaje ili je visak, struktura nije zatvorena. Naredbe bez teksta se\n"
    "      ne racunaju. Sa --json ispisuje sve kao JSON (jedan red):\n"
    "      {\"solution_file\", \"student_file\", \"same\", \"similarity\", \"distance\",\n"
    "       \"too_large\", \"diagrams\": [{\"solution\", \"student\", \"by\"}, ...],\n"
    "       \"renamed\": [{\"solution\", \"student\"}, ...], \"differences\": [{\"kind\",\n"
    "       \"sentence\", \"blocks\", \"solution\": mesto, \"student\": mesto}, ...]}\n"
    "      gde je mesto null ili {\"diagram\", \"block\", \"relation\" (self, after,\n"
    "      first_in, first_in_yes, first_in_no), \"oblik\", \"lines\"}.\n"
    "      Izlazni kod: 0 kad su strukture iste; 1 kad se razlikuju; 2 kad neka\n"
    "      datoteka ne moze da se procita (ili su dijagrami preveliki za poredjenje,\n"
    "      ili komandna linija nije ispravna).\n"
    "  tokovnik-cli similar DATOTEKE-ILI-FOLDERI... [--top N] [--csv DATOTEKA]\n"
    "                      [--jobs N]\n"
    "      Poredi svaka dva dokumenta (iz foldera sve datoteke .tkv, i u podfolderima)\n"
    "      po slicnosti strukture, od 0 do 1, bez obzira na imena, na redosled\n"
    "      naredbi koje ne zavise jedna od druge i na prazne naredbe, i ispisuje po\n"
    "      jedan red za svaki par, najslicniji prvi:\n"
    "        SLICNOST DATOTEKA1 DATOTEKA2\n"
    "      Sa --top N samo N najslicnijih parova; sa --csv iste redove u datoteku\n"
    "      CSV sa zaglavljem similarity,file1,file2. --jobs N: broj niti (bez nje\n"
    "      svi procesori). Izlazni kod: 0 kad je sve uradjeno; 1 kad neka datoteka\n"
    "      ne moze da se procita ili zapise (ostale se ipak porede); 2 kad komandna\n"
    "      linija nije ispravna.\n"
    "  tokovnik-cli assignment new ZADATAK.toml --title NASLOV [--text TEKST.txt]\n"
    "                  [--start DOKUMENT.tkv] [--solution DOKUMENT.tkv]\n"
    "                  [--declarations DEKLARACIJE.txt]\n"
    "      Pravi novu datoteku zadatka (TOML, moze da se cita i menja rukom): naslov,\n"
    "      tekst zadatka iz datoteke, pocetni dokument ucenika, resenje nastavnika\n"
    "      i deklaracije koje svaki program ucenika dobija posle svojih (ucenik ih\n"
    "      ne moze promeniti). Dokumenti se cuvaju u datoteci zadatka. Postojeca\n"
    "      datoteka se ne prepisuje.\n"
    "  tokovnik-cli assignment add-test ZADATAK.toml --name IME --input ULAZ.txt\n"
    "                  --expected IZLAZ.txt [--points P] [--hidden] [--timeout SEKUNDE]\n"
    "                  [--compare exact|trim|numbers] [--tolerance T]\n"
    "      Dodaje test: ulaz programa i izlaz koji se ocekuje, P poena (bez --points\n"
    "      1), skriven test (--hidden) koji ucenik ne vidi i ne pokrece, vreme posle\n"
    "      kog se program prekida (bez --timeout 2 s) i nacin poredjenja izlaza:\n"
    "      exact bajt po bajt; trim (bez --compare) bez razmaka na kraju redova i\n"
    "      praznih redova na kraju; numbers rec po rec, a brojevi se razlikuju\n"
    "      najvise za T (bez --tolerance 0.000001).\n"
    "  tokovnik-cli assignment check ZADATAK.toml\n"
    "      Cita zadatak i pokrece resenje nastavnika na svim testovima, i skrivenim.\n"
    "      Izlazni kod: 0 kad je zadatak ispravan i resenje prolazi sve testove (ili\n"
    "      resenja nema); 1 kad nije.\n"
    "  tokovnik-cli assignment student ZADATAK.toml ZA-UCENIKE.toml\n"
    "      Pise zadatak kakav ucenik dobija: bez skrivenih testova i bez resenja.\n"
    "  tokovnik-cli grade ZADATAK.toml DATOTEKE-ILI-FOLDERI... [--jobs N]\n"
    "                  [--html IZVESTAJ.html] [--csv OCENE.csv] [--json REZULTATI.json]\n"
    "                  [--shard K/N] [--solution RESENJE.tkv] [--similar]\n"
    "      Ocenjuje dokument svakog ucenika (iz foldera sve datoteke .tkv, i u\n"
    "      podfolderima): proverava da li je zavrsen i sta nalazi \"Proveri\n"
    "      algoritam\", prevodi program (posle deklaracija ucenika idu deklaracije\n"
    "      zadatka) i pokrece ga na svim testovima, N procesa odjednom (bez --jobs\n"
    "      koliko ima jezgara). Za svakog ucenika ispisuje \"DATOTEKA: P/M stanje\".\n"
    "      CSV ima red zaglavlja \"file,points,max_points,status,\" i po kolonu za\n"
    "      svaki test, pa po red za svakog ucenika; stanje je ok, nezavrsen,\n"
    "      ne_prevodi_se ili nije_dokument, a test prosao, pogresan_izlaz,\n"
    "      isteklo_vreme, greska_u_izvrsavanju ili nije_pokrenut. JSON ima sve, a\n"
    "      HTML izvestaj (jedna datoteka, otvara se u svakom pregledacu) tabelu\n"
    "      razreda po poenima i za svakog ucenika sliku dijagrama sa oznacenim\n"
    "      blokovima, poruke na blokovima i ulaz, ocekivani i dobijeni izlaz svakog\n"
    "      testa koji nije prosao. --shard K/N ocenjuje K-ti od N jednakih delova\n"
    "      sortiranog spiska datoteka. Sa resenjem (--solution, ili resenje iz\n"
    "      zadatka) izvestaj pokazuje i kako se struktura svakog rada razlikuje od\n"
    "      resenja (kao compare), a sa --similar i 10 najslicnijih parova razreda\n"
    "      (kao similar; ne ide uz --shard). Izlazni kod: 0 kad je sve ocenjeno; 1 kad\n"
    "      zadatak ili neka datoteka izvestaja ne moze da se procita ili zapise.\n"
    "  tokovnik-cli grade --merge DEO.json... [--html ...] [--csv ...] [--json ...]\n"
    "      Spaja JSON delove (--shard K/N) u CSV, JSON i HTML kakve daje jedno\n"
    "      ocenjivanje svih datoteka.\n"
    "  tokovnik-cli --help\n"
    "      Ovaj tekst.\n"
    "\n"
    "Izlazni kod: 0 kad je sve uradjeno; 1 kad neka datoteka ne moze da se procita\n"
    "ili zapise (check: kad se neka datoteka ne otvara); 2 kad komandna linija nije\n"
    "ispravna. Greske idu na standardni izlaz za greske i navode datoteku.\n";

// Qt's own warnings (no runtime directory, font fallbacks) would mix with the
// tool's output; only its serious errors get through.
void quietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // The two types are named one by one because Qt's enum is not in order of weight: QtInfoMsg
    // has the value 4, above QtFatalMsg with 3, so a test with >= would let plain information
    // through. After a fatal message Qt ends the program itself once the handler returns.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "tokovnik-cli: %s\n", text.toLocal8Bit().constData());
}

// Translates each file on its own: one that cannot be opened or written is reported and skipped,
// the rest still go through, and the exit code stays exitFailed from the first failure on. A
// folder that cannot be made stops the command before the first document is read.
int runPas(const Arguments &line)
{
    const std::vector<std::string> &files = line.files;
    const std::string outDir = line.value("-o");
    // Asks whether -o was given, not whether its value is empty, so an empty folder name is not
    // quietly taken to mean "beside the input file".
    const bool haveOutDir = line.values.count("-o") > 0;
    // mkpath makes missing parent folders too, and succeeds when the folder is already there, so a
    // second run into the same folder works.
    if (haveOutDir && !QDir().mkpath(QString::fromStdString(outDir))) {
        fileError(outDir, "folder ne moze da se napravi");
        return exitFailed;
    }

    int status = exitOk;
    // Documents are named by their file's name with its first letter in upper
    // case, so "a.tkv" and "A.tkv" would write the same ".pas".
    std::map<std::string, std::string> written;
    for (const std::string &file : files) {
        // A new editor for each file, gone at the end of the round: nothing of one document
        // reaches the next translation, and messages carry the right file name.
        LoadedDocument doc(file);
        Editor &editor = doc.editor;
        if (!doc.ok) {
            report(doc.error);
            status = exitFailed;
            continue;
        }
        const std::vector<std::string> lines = translateToPascal(editor);
        // Without -o the folder comes from the input's own path: "rad/a.tkv" gives "rad", and a
        // bare "a.tkv" gives ".", the current folder.
        const QString dir = haveOutDir ? QString::fromStdString(outDir)
                                       : QFileInfo(QString::fromStdString(file)).path();
        const std::string out =
            QDir(dir).filePath(QString::fromStdString(pascalFileName(editor))).toStdString();
        // The absolute path makes two spellings of one target meet: run in /w, "x/a.tkv" and
        // "/w/x/a.tkv" lead to "x/A.pas" and "/w/x/A.pas", and both get the key "/w/x/A.pas".
        // Symbolic links are not resolved, so two linked names of one folder count as two targets.
        const std::string key = QFileInfo(QString::fromStdString(out)).absoluteFilePath().toStdString();
        // A warning only: the file is still written and the exit code does not change. With -o,
        // "x/a.tkv" and "y/a.tkv" both end in "A.pas", and the second one's warning names the
        // first.
        if (const auto earlier = written.find(key); earlier != written.end())
            fileError(file, "prepisuje " + out + ", napravljen od " + earlier->second);
        const PascalFileResult result = writePascalFile(out, lines);
        if (!result.saved) {
            report(result.error);
            status = exitFailed;
            continue;
        }
        // Noted only after a successful write, so a warning names an input whose translation was
        // really saved. The entry is replaced each time: a third file with the same target is told
        // of the second, not the first.
        written[key] = file;
        std::printf("%s -> %s\n", file.c_str(), out.c_str());
    }
    return status;
}

// "--scale N": 1 to largestPngScale, also when N is missing.
const std::string scaleWanted = "posle --scale treba broj od 1 do " + std::to_string(largestPngScale);

// Returns an empty string for a good value and the message for a bad one. With a largest scale of
// 4, "4" passes, "0" and "5" are out of range, and "10" and "2x" are refused for having two
// characters, as is an empty value for having none. A single digit is the whole form: a limit
// above 9 would need a change both here and where runImage turns the digit into a number.
std::string scaleError(const std::string &value)
{
    return value.size() != 1 || value[0] < '1' || value[0] - '0' > largestPngScale ? scaleWanted : std::string();
}

// Draws one document into one picture. The picture's name is checked before the document is read,
// so a wrong extension ends as a usage error even when the document could not be opened either;
// failures in reading and drawing return exitFailed.
int runImage(const Arguments &line)
{
    // Takes the first character without a check of its own, relying on scaleError, set for --scale
    // in subcommands(), to have refused all but one digit in range: "3" becomes '3' - '0' = 3.
    // Without the option the scale is 1.
    const int scale = line.values.count("--scale") ? line.value("--scale")[0] - '0' : 1;
    const std::string &file = line.files[0];
    const std::string &picture = line.files[1];
    const QString out = QString::fromStdString(picture);
    // suffix() is what follows the last dot, so "crtez.v2.svg" gives "svg", and the lower case
    // lets "SLIKA.PNG" pass. A name without a dot gives an empty suffix and is refused.
    const QString ext = QFileInfo(out).suffix().toLower();
    if (ext != QLatin1String("png") && ext != QLatin1String("svg") && ext != QLatin1String("pdf"))
        return usageError("image: " + picture + ": ime slike mora da se zavrsava sa .png, .svg ili .pdf");

    LoadedDocument doc(file);
    // The constructor has done the reading, so doc.ok is already decided; the reference is bound
    // first, but the editor is used only once ok has been seen.
    Editor &editor = doc.editor;
    if (!doc.ok) {
        report(doc.error);
        return exitFailed;
    }
    QString exportError;
    if (!exportImage(editor, out, &exportError, scale)) {
        report(exportError.toStdString());
        return exitFailed;
    }
    std::printf("%s -> %s\n", file.c_str(), picture.c_str());
    return exitOk;
}

// Follows the order of runImage: the one allowed extension is tested before the document is read,
// and the success line is printed only once the PDF is written.
int runPrint(const Arguments &line)
{
    const std::string &file = line.files[0];
    const std::string &pdf = line.files[1];
    const QString out = QString::fromStdString(pdf);
    if (QFileInfo(out).suffix().toLower() != QLatin1String("pdf"))
        return usageError("print: " + pdf + ": ime mora da se zavrsava sa .pdf");
    LoadedDocument doc(file);
    if (!doc.ok) {
        report(doc.error);
        return exitFailed;
    }
    QString error;
    if (!printToPdf(doc.editor, out, &error)) {
        report(error.toStdString());
        return exitFailed;
    }
    std::printf("%s -> %s\n", file.c_str(), pdf.c_str());
    return exitOk;
}

// The braces fill the argument of checkDocuments by position: the files, the declarations file,
// the strict flag. Its result is passed on unchanged, so the meaning of the exit code is decided
// there.
int runCheck(const Arguments &line)
{
    return checkDocuments({line.files, line.value("--declarations"), line.has("--strict")});
}

// Prints one document as JSON on standard output, followed by a line feed. With --obnovi the
// relayout changes only the document in memory; nothing here saves it.
int runDump(const Arguments &line)
{
    LoadedDocument doc(line.files[0]);
    Editor &editor = doc.editor;
    if (!doc.ok) {
        report(doc.error);
        return exitFailed;
    }
    // The relayout has to come before dumpJson, or the JSON would still show the blocks as they
    // stood in the file.
    if (line.has("--obnovi"))
        apply(editor, command::Relayout{});
    const std::string json = dumpJson(editor);
    std::fwrite(json.data(), 1, json.size(), stdout);
    std::fputc('\n', stdout);
    // Output to a file or a pipe is buffered, so a full disk may show only when the buffer is
    // flushed. That makes the result of fflush part of the command's result, not mere tidying.
    return std::fflush(stdout) == 0 ? exitOk : exitFailed;
}

// The commands of one word. A row gives, in order, the name, the options that take a value, the
// flags, the least and the greatest number of files, the message for a wrong number, and the
// function to run. The functions here index line.files without looking at its size, so the bounds
// must cover what they read: runImage uses files[0] and files[1], hence 2 and 2.
const std::vector<Subcommand> &subcommands()
{
    // As the greatest number of files this means no real limit: pas, check and similar take as
    // many as the command line holds.
    constexpr std::size_t any = SIZE_MAX;
    // Built once, on the first call. That call comes from main, when scaleWanted, a string made at
    // start-up, is ready to be copied into the image row. An option's entry holds its name, the
    // message for a missing value, a function that checks the value (nullptr for none) and the
    // message for a repeated option; entries such as --declarations leave out the last two.
    static const std::vector<Subcommand> commands = {
        {"pas", {{"-o", "posle -o treba ime foldera", nullptr, "-o sme da se navede samo jednom"}}, {}, 1, any,
         "nije navedena nijedna datoteka", runPas},
        {"image", {{"--scale", scaleWanted, scaleError, "--scale sme da se navede samo jednom"}}, {}, 2, 2,
         "treba tacno jedna datoteka .tkv i jedno ime slike", runImage},
        {"print", {}, {}, 2, 2, "treba tacno jedna datoteka .tkv i jedno ime PDF datoteke", runPrint},
        {"check", {{"--declarations", "posle --declarations treba ime datoteke"}}, {"--strict"}, 1, any,
         "nije navedena nijedna datoteka", runCheck},
        {"dump", {}, {"--obnovi"}, 1, 1, "treba tacno jedna datoteka", runDump},
        {"run", runOptions(), {}, 1, 1, "treba tacno jedna datoteka .tkv", runCommand},
        {"trace", runOptions(), {}, 1, 1, "treba tacno jedna datoteka .tkv", traceCommand},
        {"import", {{"--declarations", "posle --declarations treba ime datoteke"}}, {}, 2, 2,
         "treba tacno jedna datoteka .pas i jedno ime datoteke .tkv", importCommand},
        {"compare", {}, {"--json"}, 2, 2, "treba tacno dve datoteke: resenje i rad ucenika", compareCommand},
        {"similar", similarOptions(), {}, 1, any, "nije navedena nijedna datoteka ni folder", similarCommand},
        gradeCommand(),
    };
    return commands;
}

} // namespace

// An empty command line and a first word asking for help are settled before Qt starts; then Qt is
// set up, and only then is the command looked up and run. What the command's function returns
// becomes the exit code. The signal comes first of all, because its default action would end the
// process in the middle of a write.
int main(int argc, char **argv)
{
    // A file past the file-size limit is reported like any failed write.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return usageError("nije navedena komanda");
    // The bare word "help" counts only here, in the command's place; further on it is an ordinary
    // argument, such as the name of a file.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        std::fputs(helpText, stdout);
        return exitOk;
    }

    // Text is measured and drawn with Qt's fonts; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application object, whose constructor loads the platform plugin and can
    // already give warnings. The platform variable must be set by then too, since the constructor
    // reads it; a value the user has set is kept.
    qInstallMessageHandler(quietQtMessages);
    // Qt is told of one argument, the program's name, so it does not take options such as
    // -platform out of the tool's own command line. QGuiApplication keeps a reference to this
    // count, so the variable has to outlive app, which being declared before it ensures.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const std::string command = args[0];
    // The command's name must not turn up among its files, so it is removed, after the copy above
    // is taken.
    args.erase(args.begin());
    // Help wins over the rest of the line and over the look-up: "run a.tkv --help" runs nothing,
    // and an unknown command with --help prints the text instead of an error. The loop does not
    // know which options take a value, so "pas a.tkv -o -h" prints the help too.
    for (const std::string &a : args)
        if (a == "--help" || a == "-h") {
            std::fputs(helpText, stdout);
            return exitOk;
        }
    // Handled apart from the table because a second word chooses the action: "assignment check
    // Z.toml" reaches runSubcommand with the entry for check and just "Z.toml". Each path through
    // this branch returns, so a row named "assignment" in subcommands() would never be reached.
    if (command == "assignment") {
        if (args.empty())
            return usageError("assignment: treba new, add-test, check ili student");
        const std::string action = args[0];
        args.erase(args.begin());
        for (Subcommand c : assignmentCommands())
            if (c.name == action) {
                // The loop variable has to be a copy for this: the entry in the list keeps its
                // short name, while the one that is run is called "assignment check", apart from
                // the plain check command.
                c.name = "assignment " + action;
                return runSubcommand(c, args);
            }
        return usageError("assignment: nepoznata komanda " + action);
    }
    // The first row with the name is run, so names must stay unique: a second row of the same name
    // would never be used. Leaving the loop means that no row matched.
    for (const Subcommand &c : subcommands())
        if (c.name == command)
            return runSubcommand(c, args);
    return usageError("nepoznata komanda " + command);
}
