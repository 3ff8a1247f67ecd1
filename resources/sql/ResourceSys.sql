-- The resource database. The client only checks that its schema lists "TMatrix".
BEGIN TRANSACTION;
CREATE TABLE TMatrix (
    LSH INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(64) NOT NULL DEFAULT ''
);
COMMIT;
