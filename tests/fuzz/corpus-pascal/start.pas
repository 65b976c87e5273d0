program Primer(input,output);
begi.
