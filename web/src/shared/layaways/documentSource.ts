// The screen a document is saved from, as the service counts them.
export const DocumentSource = {
  Sales: 0,
  Presales: 1,
  Wholesale: 2,
  Proforma: 3,
  Purchase: 4,
  StoreTransfer: 5,
  OutletTransfer: 6,
} as const
export type DocumentSource = (typeof DocumentSource)[keyof typeof DocumentSource]
