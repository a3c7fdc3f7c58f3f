import type { UpdateStatus } from './desktopUpdateService.ts'

export type BannerStatus = UpdateStatus | 'idle'

const StatusText: Readonly<Record<BannerStatus, string>> = {
  idle: '',
  checking: 'Checking for update...',
  downloading: 'Downloading update...',
  installing: 'Installing update...',
  relaunching: 'Restarting Quillmar...',
  failed: 'Automatic update could not be completed.',
}

export function updateStatusText(status: BannerStatus, percent: number | null): string {
  const text = StatusText[status]
  return status === 'downloading' && percent !== null ? `${text} ${String(percent)}%` : text
}

export const isUpdating = (status: BannerStatus): boolean => status !== 'idle' && status !== 'failed'
