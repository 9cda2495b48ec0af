// A lexicon for the analysis tests: nouns of several classes with case rows and labels,
// verbs with and without preverbs, and every voice, version and screeve of one verb.
#pragma once

#include <string>

#include "engine/lexicon_writer.h"

namespace zelvorin::testing {

// The form code of voice v, version r, screeve s and the person digits p and q.
inline std::string FormCode(int v, int r, int s, int p = 1, int q = 3) {
  std::string code = std::to_string(v) + std::to_string(r);
  code += static_cast<char>('0' + s / 10);
  code += static_cast<char>('0' + s % 10);
  return code + std::to_string(p) + std::to_string(q) + "0";
}

inline LexiconSections MorphologyLexicon() {
  LexiconSections s;
  s.Stems = {
      "n1,4,saxl,ars,usl,aad",
      "n1,4,deda,ars,sul,adm",
      "n2,4,deda,saz",  // the same stem in a second class
      "n2,4,mama,ars,sul,adm",
      "n2,3,kac,ars,sul,adm",
      "n3,5,mgela,ars,sul,aad",
      "n1,3,Zma,ars,adm",
      "n2,3,xma,ars",  // xma, and x-ma the ergative of x: a word in two cases
      "n2,1,x,ars",
      "n1,3,col,ars,adm",
      "n3,4,Zagl,ars,sul",
      "n3,3,kat,ars,sul",
      "n1,3,xat,ars,knk",
      "n1,5,wyali,",     // an empty qualification
      "n1,4,kari",       // no comma after the stem: never found
      "n1,3,tba,ars,",   // a qualification that ends with a comma
      "n3,9,wigni,ars",  // a wrong length: never found
  };
  s.Endings = {
      ",n1,",   // EndingHeadA is "_" and this row
      "_,n2,",  // EndingHeadB
      "_i,n1,n2,",  "_is,n1,n2,", "_ma,n2,n1,n3,", "_s,n1,n2,n3,",
      "_ebi,n2,n1",  // the last class has no comma: only n2 is tried
      "_Si,",        // a key without classes
  };
  s.Words = {"saxli", "gamarjoba"};
  s.VerbRoots = {
      "wer,,c1,,",      // no preverb; empty letters count as "0"
      "wer,da,c1,ba,",  // with a preverb: letter b first, then a
      "wer,da,c2,b,",   // a second row of the same root and preverb
      "wer,mi,c1,,",    // a preverb with the letter "0"
      "xat,,c3,ab,",    // no preverb, two letters: each row met twice
      "zrd,,c1,",       // too few fields: ends the search
      "tes,,t1,a,",     // every voice, version and screeve
      "tes,da,t1,a,",
  };
  s.Conjugations = {
      "c1,_s," + FormCode(1, 1, 1) + ",",          // ae
      "c1,_a," + FormCode(1, 1, 8) + ",",          // bd
      "c1,_o," + FormCode(1, 3, 7) + ",",          // bdf
      "c1,_e," + FormCode(1, 3, 2) + ",",          // bef
      "c1,_i," + FormCode(2, 1, 1) + ",",          // a
      "c1,_u," + FormCode(3, 3, 7) + ",",          // b
      "c1,a_i," + FormCode(1, 2, 10, 2, 1) + ",",  // with a prefix
      "c1,i_," + FormCode(1, 3, 1) + ",",          // an empty ending
      "c1,_T,a," + FormCode(1, 1, 4) + ",",        // a preverb required
      "c1,_T,b," + FormCode(1, 1, 2) + ",",        // a preverb not allowed
      "c1,_T,b," + FormCode(1, 1, 7) + ",",        // either
      "c1,_T,0," + FormCode(1, 1, 9) + ",",       "c2,_T,b," + FormCode(3, 1, 2) + ",",
      "c2,_T,b," + FormCode(3, 1, 5) + ",",       "c3,_i," + FormCode(1, 1, 1) + ",",
  };
  for (int v = 1; v <= 3; ++v) {
    for (int r = 1; r <= 3; ++r) {
      for (int sc = 1; sc <= 12; ++sc)
        s.Conjugations.push_back("t1,_o,a," + FormCode(v, r, sc) + ",");
    }
  }
  s.CaseTable = {
      "_bolo,kodi,x,ricxvi,brunva",
      "i,a,,mxoloobiTi,saxelobiTi,",
      "is,c,,mxoloobiTi,naTesaobiTi,",
      "ma,b,,mxoloobiTi,moTxrobiTi,",
      "s,c,,,micemiTi,",
      "ebi,a,,mravlobiTi,,",
      "Si,c,x,",
      "o,",           // no case code
      "u,a,,x,y,z,",  // more columns than the header names
  };
  return s;
}

}  // namespace zelvorin::testing
