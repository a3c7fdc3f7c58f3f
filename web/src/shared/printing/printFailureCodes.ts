// The kinds of print failure the page tells apart.

export type PrintFailureCode =
  | 'outcome-unknown'
  | 'printer-unavailable'
  | 'unsupported'
  | 'render-host-failed'
  | 'spooler-failed'
  | 'preparation-failed'
