import { get_platform_kind } from '../../platform/runtime/runtime.ts'
import { getDownloadLabel, getPlatformDownloadLink } from './downloadLinks.ts'
import { buildHandOffLink } from './handOffLink.ts'
import { useVersionState } from './useVersionState.ts'

// "Open Quillmar App" (the hand-off link, which the browser gives to the installed program) and, when there is one, this platform's download link.
export function AppHandOffActions({ downloadBase }: { downloadBase: string }) {
  const state = useVersionState()
  const platform = get_platform_kind()
  const link = getPlatformDownloadLink(state, platform, downloadBase)
  return (
    <>
      <a className="button" href={buildHandOffLink(undefined, state)}>
        Open Quillmar App
      </a>
      {link !== '' && <a href={link}>{getDownloadLabel(platform)}</a>}
    </>
  )
}
