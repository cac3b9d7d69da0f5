-- What the back office takes turns on (db/procedures/locks.sql): a row for each thing and key,
-- made as it is first needed, or here for the results of each day of the year. Locking a row needs
-- the right to update it, which only the program's login has, where any login can take an
-- advisory lock and so hold the back office up.
CREATE TABLE cerrojos (
  recurso text NOT NULL,
  clave   text NOT NULL,
  PRIMARY KEY (recurso, clave)
);
INSERT INTO cerrojos SELECT 'sorteos', dia FROM generate_series(1, 366) dia;

-- 007 took every role with default privileges from the program's login for a sales point's. The
-- earlier release gave a sales point's login insert and update on every table made later; a role
-- whose defaults lacked either, such as one that only reads, is another's and stays as it was.
-- Only a role taken in this same upgrade still holds those defaults (a sales point's rights take
-- them away), so a house that applied 007 before keeps the logins it has.
DELETE FROM logins_taquilla
WHERE rol IN (SELECT r.rolname
              FROM pg_default_acl d, aclexplode(d.defaclacl) a
              JOIN pg_roles r ON r.oid = a.grantee
              WHERE d.defaclrole = (SELECT oid FROM pg_roles WHERE rolname = current_user)
                AND d.defaclobjtype = 'r'
              GROUP BY r.rolname
              HAVING NOT (bool_or(a.privilege_type = 'INSERT') AND
                          bool_or(a.privilege_type = 'UPDATE')));
