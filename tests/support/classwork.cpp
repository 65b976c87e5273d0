/*
 * Turns Pascal source held in string literals into diagrams for tests, by running it through
 * importPascal on a Session's editor. buildClassWork is the path for one class entry: it imports
 * the program and, when the entry names a source, adds an empty statement on top. The entries come
 * from makeClass, which runs once behind classWithCopies. A copy points to its source by position
 * in that vector, so the order of the pushes matters. The void helpers check with gtest's ASSERT
 * macros, while writePascalDocument reports through its result.
 */
#include "support/classwork.h"

#include "document/diagramfile.h"
#include "pascal/pascalimport.h"

#include <gtest/gtest.h>

namespace tok::test {

const char *const modelSolution = R"(program zbir;
procedure ispis(x: integer);
begin
  writeln('zbir: ', x)
end;

begin
  readln(a);
  s := 0;
  while a <> 0 do
  begin
    s := s + a;
    readln(a)
  end;
  if s > 100 then
    writeln('veliko')
  else
    writeln('malo');
  ispis(s)
end.
)";;

void buildPascal(Session &s, const std::string &pascal)
{
    const PascalImport imported = importPascal(s.editor, pascal, "Rad");
    // ASSERT_TRUE returns from this function only, so the caller carries on after a refusal unless
    // it checks for a fatal failure itself. The refusal is dereferenced just in the failing case,
    // because gtest evaluates the streamed message only then.
    ASSERT_TRUE(imported.done()) << importRefusalText(*imported.refusal) << "\n" << pascal;
}

// Works in a Session of its own, so no document of the caller is touched. The && stops at a
// refused import, and then the writer is not called at all.
bool writePascalDocument(const std::string &pascal, const std::string &path)
{
    Session s;
    return importPascal(s.editor, pascal, "Rad").done() && writeDiagramFile(s.editor, path).ok();
}

// Takes `text` by value and edits that copy. Only the first match changes: "a+a" with "a" to "b"
// gives "b+a". An empty `from` matches at 0, so `to` lands in front.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

void insertEmptyStatement(Session &s, std::int64_t index)
{
    s.select(index);
    // Counted before the command, so that the check below proves exactly one block was added and
    // not merely that the command was accepted.
    const std::int64_t before = s.editor.blockCount();
    ASSERT_TRUE(s.command(MenuCommand::prvi, {}));
    ASSERT_EQ(s.editor.blockCount(), before + 1);
}

namespace {

std::vector<ClassWork> makeClass()
{
    std::vector<ClassWork> c;
    c.push_back({"s1", R"(program s1;
begin
  readln(n);
  parni := 0;
  zbir := 0;
  for i := 1 to n do
  begin
    readln(x);
    if x mod 2 = 0 then
      parni := parni + 1
    else
      zbir := zbir + x
  end;
  writeln(parni);
  writeln(zbir)
end.
)"});
    c.push_back({"s2", R"(program s2;
begin
  readln(n);
  i := 0;
  p := 0;
  s := 0;
  while i < n do
  begin
    i := i + 1;
    readln(a);
    if a mod 2 = 0 then
      p := p + 1;
    if a mod 2 <> 0 then
      s := s + a
  end;
  writeln(p, ' ', s)
end.
)"});
    c.push_back({"s3", R"(program s3;
begin
  readln(n);
  k := 0;
  c := 0;
  z := 0;
  repeat
    readln(b);
    k := k + 1;
    if odd(b) then
      z := z + b
    else
      c := c + 1
  until k = n;
  writeln('parnih: ', c);
  writeln('zbir neparnih: ', z)
end.
)"});
    c.push_back({"s4", R"(program s4;
begin
  readln(n);
  ev := 0;
  od := 0;
  for j := n downto 1 do
  begin
    readln(v);
    case abs(v) mod 2 of
      0: ev := ev + 1;
      1: od := od + v
    end
  end;
  writeln(ev);
  writeln(od)
end.
)"});
    c.push_back({"s5", R"(program s5;
function paran(x: integer): boolean;
begin
  paran := x mod 2 = 0
end;

begin
  readln(n);
  br := 0;
  sum := 0;
  for i := 1 to n do
  begin
    readln(x);
    if paran(x) then
      br := br + 1
    else
      sum := sum + x
  end;
  writeln(br);
  writeln(sum)
end.
)"});
    // Stands at position 5, counted from zero, and "kopija-s6" refers to it by that number. A
    // solution put in ahead of it would shift the positions, and the copies' numbers would have to
    // follow.
    c.push_back({"s6", R"(program s6;
begin
  readln(n);
  parni := 0;
  zbir := 0;
  while n > 0 do
  begin
    readln(x);
    if x mod 2 = 1 then
      zbir := zbir + x;
    if x mod 2 = 0 then
      parni := parni + 1;
    n := n - 1
  end;
  writeln(parni);
  writeln(zbir)
end.
)"});
    c.push_back({"s7", R"(program s7;
procedure obradi(x: integer);
begin
  if x mod 2 = 0 then
    parnih := parnih + 1
  else
    neparnih := neparnih + x
end;

begin
  readln(n);
  parnih := 0;
  neparnih := 0;
  for i := 1 to n do
  begin
    readln(x);
    obradi(x)
  end;
  writeln(parnih);
  writeln(neparnih)
end.
)"});
    c.push_back({"s8", R"(program s8;
begin
  readln(n);
  for i := 1 to n do
    readln(a[i]);
  p := 0;
  s := 0;
  for i := 1 to n do
    if a[i] mod 2 = 0 then
      p := p + 1
    else
      s := s + a[i];
  writeln(p);
  writeln(s)
end.
)"});
    // Counts the odd numbers and gets the even ones by subtraction: with n = 5 and two odd numbers
    // it prints 3.
    c.push_back({"s9", R"(program s9;
begin
  readln(n);
  nep := 0;
  s := 0;
  for i := 1 to n do
  begin
    readln(x);
    if x mod 2 <> 0 then
    begin
      nep := nep + 1;
      s := s + x
    end
  end;
  writeln(n - nep);
  writeln(s)
end.
)"});
    // The label -1 serves negative odd input where mod keeps the sign of the dividend: -3 mod 2 is
    // then -1.
    c.push_back({"s10", R"(program s10;
begin
  readln(n);
  brojac := 0;
  parnih := 0;
  zbir := 0;
  while brojac < n do
  begin
    readln(x);
    brojac := brojac + 1;
    case x mod 2 of
      0: parnih := parnih + 1;
      1, -1: zbir := zbir + x
    end
  end;
  writeln('Parnih ima ', parnih);
  writeln('Zbir neparnih je ', zbir)
end.
)"});
    c.push_back({"s11", R"(program s11;
begin
  readln(n);
  p := 0;
  z := 0;
  for i := 1 to n do
  begin
    readln(x);
    if x = 0 then
      p := p + 1
    else if x mod 2 = 0 then
      p := p + 1
    else
      z := z + x
  end;
  writeln(p);
  writeln(z)
end.
)"});
    c.push_back({"s12", R"(program s12;
procedure ispisi(a, b: integer);
begin
  writeln('parnih: ', a);
  writeln('zbir: ', b)
end;

begin
  readln(n);
  i := 1;
  c := 0;
  s := 0;
  repeat
    readln(x);
    if x mod 2 = 0 then
      c := c + 1;
    if x mod 2 <> 0 then
      s := s + x;
    i := i + 1
  until i > n;
  ispisi(c, s)
end.
)"});
    // The copies: names changed, independent statements swapped.
    c.push_back({"kopija-s1", R"(program moj;
begin
  readln(m);
  sumaNep := 0;
  brPar := 0;
  for k := 1 to m do
  begin
    readln(broj);
    if broj mod 2 = 0 then
      brPar := brPar + 1
    else
      sumaNep := sumaNep + broj
  end;
  writeln(brPar);
  writeln(sumaNep)
end.
)", 0});
    // s6 with n, parni, zbir and x renamed to kol, par, suma and t. The two zero assignments trade
    // places, which changes no result since neither reads the other.
    c.push_back({"kopija-s6", R"(program zad;
begin
  readln(kol);
  suma := 0;
  par := 0;
  while kol > 0 do
  begin
    readln(t);
    if t mod 2 = 1 then
      suma := suma + t;
    if t mod 2 = 0 then
      par := par + 1;
    kol := kol - 1
  end;
  writeln(par);
  writeln(suma)
end.
)", 5});
    // The 11 is s12's position from zero. Here the loop counter is set last of the three starting
    // values, where s12 sets it first.
    c.push_back({"kopija-s12", R"(program resenje;
procedure stampaj(u, v: integer);
begin
  writeln('parnih: ', u);
  writeln('zbir: ', v)
end;

begin
  readln(dokle);
  brP := 0;
  zN := 0;
  j := 1;
  repeat
    readln(el);
    if el mod 2 = 0 then
      brP := brP + 1;
    if el mod 2 <> 0 then
      zN := zN + el;
    j := j + 1
  until j > dokle;
  stampaj(brP, zN)
end.
)", 11});
    return c;
}

} // namespace

const std::vector<ClassWork> &classWithCopies()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers share one list.
    static const std::vector<ClassWork> c = makeClass();
    return c;
}

void buildClassWork(Session &s, const ClassWork &work)
{
    buildPascal(s, work.pascal);
    if (work.copyOf >= 0)
        insertEmptyStatement(s, 2);
}

} // namespace tok::test
