import { createContext } from 'react'
import type { PendingSalesSummary } from '../pendingSales/pendingSalesQueue.ts'

// Told after each upload pass, so the first pass of a fresh sign-in can say
// which sales are still only on this device. Outside a session nobody listens.
export const SalesSyncFinished = createContext<(summary: PendingSalesSummary) => void>(() => undefined)
