// Keeps the library non-empty while its units are being written.
int KreshPlaceholder() { return 0; }
