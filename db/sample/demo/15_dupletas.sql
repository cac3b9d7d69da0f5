-- Each dupleta closes with the first of its two draws.

INSERT INTO dupletas (cod_dup, desc_dup, cod_lot1, cod_lot2, minimo, limite, comision, premio,
                      factor, dia_7, hora_1, hora_2, hora_3, hora_4, hora_5, hora_6, hora_7)
SELECT codigo, nombre, primera, segunda, 5, limite, 12.5, premio, 1, domingo,
       hora_1, hora_2, hora_3, hora_4, hora_5, hora_6, hora_7
FROM (VALUES ('A10A13', 'DUPLETA DE LA MAÑANA', 'A10', 'A13', 500, 800, 'N'),
             ('A13A18', 'DUPLETA DE LA TARDE', 'A13', 'A18', 500, 800, 'S'),
             ('LLACOS', 'LLANO Y COSTA', 'LLA', 'COS', 200, 4000, 'S'))
     AS d (codigo, nombre, primera, segunda, limite, premio, domingo)
JOIN loterias ON cod_lot = primera;
