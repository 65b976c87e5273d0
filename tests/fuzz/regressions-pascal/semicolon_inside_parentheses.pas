begin
  writeln('a' ; )
end.
