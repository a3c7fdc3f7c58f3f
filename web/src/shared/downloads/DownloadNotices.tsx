import { useEffect } from 'react'
import { showToast } from '../../kit/toastStore.ts'
import { listenForDownloads, type DownloadNotice } from '../../platform/host/hostDownloads.ts'
import { is_desktop_host } from '../../platform/runtime/runtime.ts'

type Listen = (onNotice: (notice: DownloadNotice) => void) => Promise<() => Promise<void>>

// In the desktop host: a toast for every file the page saved, or could not.
export function DownloadNotices({ listen = listenForDownloads }: { listen?: Listen }) {
  useEffect(() => {
    if (!is_desktop_host()) return
    let stop: (() => Promise<void>) | null = null
    let unmounted = false
    const ended = (error: unknown): void => {
      console.error('DownloadNotices: Could not follow the downloads', error)
    }
    listen((notice) => {
      showToast(notice.text, notice.saved ? 'success' : 'error')
    })
      .then((unlisten) => {
        if (unmounted) unlisten().catch(ended)
        else stop = unlisten
      })
      .catch(ended)
    return () => {
      unmounted = true
      stop?.().catch(ended)
    }
  }, [listen])
  return null
}
