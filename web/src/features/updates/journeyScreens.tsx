import { setPendingSalesQueue } from '../../shared/pendingSales/pendingSalesQueue.ts'
import { BrowserAccessGate } from './BrowserAccessGate.tsx'

export const updateJourneyScreens = {
  'app-required': () => <BrowserAccessGate access={{ loading: false, enableBrowserAccess: false }}>{null}</BrowserAccessGate>,
  // The offline queue reads as holding one sale, until the queue itself exists.
  'pending-sale': () => {
    setPendingSalesQueue({ syncAll: () => Promise.resolve(), refreshSummary: () => Promise.resolve({ deviceCount: 1 }) })
    return null
  },
  'browser-allowed': () => <BrowserAccessGate access={{ loading: false, enableBrowserAccess: true }}>{null}</BrowserAccessGate>,
}
