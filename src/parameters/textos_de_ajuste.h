#pragma once

#include <QString>

namespace quimbara {

// The fields of the bulk adjustment, as typed. A blank one takes no part.
struct ValoresDeAjuste {
  QString limite;
  QString minimo;
  QString comision;
  QString premio;

  bool vacios() const;
  // Each filled one is digits with at most one ".", in ten characters or fewer.
  bool sonNumeros() const;
};

// The same choice in the three forms that ajustaparametros_animales takes.
struct TextosDeAjuste {
  QString cadenaajuste;  // Comispar = '10'
  QString campos;        // Comispar
  QString valores;       // '10'
};

TextosDeAjuste textosDeAjuste(const ValoresDeAjuste& valores);

}  // namespace quimbara
