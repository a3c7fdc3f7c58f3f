import { LocalStorageKey } from '../../platform/storage/storageKeys.ts'

// The one transfer page answers three addresses; the outlet-transfer address
// keeps its own local draft.
export const TransferBases = {
  store: '/operations/stocks/storetransfer',
  outlet: '/operations/stocks/outlettransfer',
  receive: '/operations/sales/receivestocks',
} as const

export type TransferBase = (typeof TransferBases)[keyof typeof TransferBases]

export const baseOf = (pathname: string): TransferBase => Object.values(TransferBases).find((base) => pathname.startsWith(base)) ?? TransferBases.store

export const localDraftKeyOf = (base: TransferBase): string => (base === TransferBases.outlet ? LocalStorageKey.outletTransferDraft : LocalStorageKey.storeTransferDraft)

export const TransferPaths = (base: TransferBase) => ({
  list: base,
  wizard: `${base}/new`,
  detail: (id: string) => `${base}/details/${encodeURIComponent(id)}`,
  requisitions: `${base}/requisitions`,
  newRequisition: `${base}/requisitions/new`,
})
