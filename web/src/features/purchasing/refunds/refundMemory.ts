import type { StoreReturn } from './refundLines.ts'

// Which stores' returns of the refund under way the service has confirmed. A
// confirmation again after a failure part-way sends only the others, so an
// edited retry never returns a store's stock twice. It is forgotten when the
// refund is finished or its source changes.
export type RefundMemory = ReadonlySet<number>

export const NothingRecorded: RefundMemory = new Set()

export const remember = (memory: RefundMemory, storeId: number): RefundMemory => new Set([...memory, storeId])

export const isRecorded = (memory: RefundMemory, storeId: number): boolean => memory.has(storeId)

export const returnsToSend = (returns: readonly StoreReturn[], memory: RefundMemory): StoreReturn[] => returns.filter((entry) => !memory.has(entry.storeId))
