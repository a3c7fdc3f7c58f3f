import { useCallback, useEffect, useRef, useState } from 'react'
import { TenantScopeChangedEvent } from '../../platform/api/requestIdentity.ts'
import { SetupRestartEvent } from '../../platform/api/setupRestart.ts'
import { ApiError } from '../../platform/api/apiError.ts'
import { HostSupportSession, Texts, type HostSession, type JobRequest } from './hostSupportSession.ts'
import type { SupportJob } from './supportReaders.ts'
import type { DatabaseInfo } from './maintenanceOperations.ts'

export type ConsoleTab = 'updates' | 'maintenance' | 'activity'
export interface ScriptPreview {
  name?: string
  sha256?: string
  content?: string
  manifestHash?: string
}

const isAbort = (error: unknown): boolean => error instanceof DOMException && error.name === 'AbortError'
const messageOf = (error: unknown): string => (error instanceof Error ? error.message : String(error))

function withJob(jobs: readonly SupportJob[], job: SupportJob): SupportJob[] {
  return [job, ...jobs.filter((entry) => entry.id !== job.id)]
}

// The console's state and the work it starts; every answer is taken only
// while the epoch it was asked in still holds.
export function useHostSupportConsole() {
  const epoch = useRef(0)
  const controller = useRef(new AbortController())
  const [session, setSession] = useState<HostSession | null>(null)
  const [info, setInfo] = useState<DatabaseInfo | null>(null)
  const [jobs, setJobs] = useState<SupportJob[]>([])
  const [tab, setTab] = useState<ConsoleTab>('updates')
  const [message, setMessage] = useState('')
  const [busy, setBusy] = useState(false)
  const [preview, setPreview] = useState<ScriptPreview | 'loading' | null>(null)
  const [prepared, setPrepared] = useState<JobRequest | null>(null)

  const reset = useCallback((text = '') => {
    epoch.current += 1
    controller.current.abort()
    controller.current = new AbortController()
    HostSupportSession.clear()
    setSession(null)
    setInfo(null)
    setJobs([])
    setTab('updates')
    setPreview(null)
    setPrepared(null)
    setBusy(false)
    setMessage(text)
  }, [])

  const failed = useCallback(
    (error: unknown, asked: number) => {
      if (isAbort(error) || asked !== epoch.current) return
      if (!HostSupportSession.getSession()) reset(messageOf(error))
      else setMessage(messageOf(error))
    },
    [reset],
  )

  const load = useCallback(
    async (jobsOnly = false) => {
      const asked = epoch.current
      const { signal } = controller.current
      try {
        const [loadedInfo, loadedJobs] = await Promise.all([
          jobsOnly ? Promise.resolve(null) : HostSupportSession.info(signal),
          HostSupportSession.jobs(signal),
        ])
        if (asked !== epoch.current || !HostSupportSession.getSession()) return
        if (loadedInfo) setInfo(loadedInfo)
        setJobs(loadedJobs)
      } catch (error) {
        failed(error, asked)
      }
    },
    [failed],
  )

  useEffect(() => {
    // A fresh controller for each mount: the last unmount aborted the previous one.
    controller.current = new AbortController()
    const changed = (): void => {
      reset(Texts.contextChanged)
    }
    window.addEventListener(TenantScopeChangedEvent, changed)
    window.addEventListener(SetupRestartEvent, changed)
    return () => {
      window.removeEventListener(TenantScopeChangedEvent, changed)
      window.removeEventListener(SetupRestartEvent, changed)
      controller.current.abort()
      HostSupportSession.clear()
    }
  }, [reset])

  useEffect(() => {
    if (!session) return undefined
    void load()
    const timer = setTimeout(() => {
      reset(Texts.expired)
    }, Date.parse(session.expiresAt) - Date.now())
    return () => {
      clearTimeout(timer)
    }
  }, [session, load, reset])

  const signIn = async (password: string): Promise<void> => {
    const asked = epoch.current
    setBusy(true)
    setMessage('')
    try {
      const opened = await HostSupportSession.signIn(password, controller.current.signal)
      if (asked === epoch.current) setSession(opened)
    } catch (error) {
      if (!isAbort(error) && asked === epoch.current) setMessage(messageOf(error))
    } finally {
      if (asked === epoch.current) setBusy(false)
    }
  }

  const showPreview = async (version: string): Promise<void> => {
    const asked = epoch.current
    setPreview('loading')
    try {
      const script: ScriptPreview = await HostSupportSession.script(version, controller.current.signal)
      if (asked !== epoch.current) return
      setPreview(script)
      if (script.manifestHash !== info?.manifestHash) {
        setInfo(null)
        setMessage('The maintenance package changed. Reload database information before starting a job.')
      }
    } catch (error) {
      if (isAbort(error) || asked !== epoch.current) return
      if (!HostSupportSession.getSession()) reset(Texts.expired)
      else setPreview({ content: messageOf(error) })
    }
  }

  const confirm = async (reason: string): Promise<void> => {
    if (!prepared) return
    const asked = epoch.current
    setBusy(true)
    try {
      const final = await HostSupportSession.start({ ...prepared, reason: reason.trim() }, controller.current.signal, (_event, job) => {
        if (asked === epoch.current) setJobs((current) => withJob(current, job))
      })
      if (asked !== epoch.current) return
      setJobs((current) => withJob(current, final))
      setPrepared(null)
      setTab('activity')
    } catch (error) {
      if (isAbort(error) || asked !== epoch.current) return
      if (!HostSupportSession.getSession()) {
        reset(messageOf(error))
        return
      }
      setPrepared(null)
      setInfo(null)
      if (error instanceof ApiError && error.status === 409) {
        setMessage(messageOf(error))
      } else {
        setTab('activity')
        setMessage(`${messageOf(error)} Reload recent jobs and verify database state before a new confirmation.`)
      }
    } finally {
      if (asked === epoch.current) setBusy(false)
    }
  }

  return { session, info, jobs, tab, message, busy, preview, prepared, reset, load, signIn, showPreview, confirm, setTab, setPreview, setPrepared, setMessage }
}

export type HostSupportState = ReturnType<typeof useHostSupportConsole>
