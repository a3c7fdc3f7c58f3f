import { z } from 'zod'
import { listenHostEvent } from './hostWindow.ts'

// The desktop host saves every file the page downloads in the user's download
// folder and then tells the window where it went, or why it did not.
export const DownloadDoneEvent = 'download://done'

const DownloadDone = z.union([
  z.object({ fileName: z.string(), folder: z.string() }),
  z.object({ fileName: z.string(), error: z.string() }),
])

export interface DownloadNotice {
  text: string
  saved: boolean
}

export const savedText = (fileName: string): string => `Saved ${fileName} in Downloads`

// What the page shows for the host's event; null for a payload it does not know.
export function downloadNotice(payload: unknown): DownloadNotice | null {
  const parsed = DownloadDone.safeParse(payload)
  if (!parsed.success) return null
  return 'error' in parsed.data ? { text: parsed.data.error, saved: false } : { text: savedText(parsed.data.fileName), saved: true }
}

export function listenForDownloads(onNotice: (notice: DownloadNotice) => void): Promise<() => Promise<void>> {
  return listenHostEvent(DownloadDoneEvent, (payload) => {
    const notice = downloadNotice(payload)
    if (notice) onNotice(notice)
  })
}
