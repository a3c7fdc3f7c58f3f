import { useCallback, useEffect, useRef, useState } from 'react'
import { describeError } from '../../platform/api/describeError.ts'
import { readReply } from '../../platform/api/readReply.ts'
import { TenantScopeChangedEvent } from '../../platform/api/requestIdentity.ts'
import { BusinessService } from '../../platform/business/businessService.ts'
import { SettingsService } from '../../platform/settings/settingsService.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { OutletSettingsReply, type OutletSettings } from './outletSettingsModel.ts'

const isAbort = (error: unknown): boolean => error instanceof DOMException && error.name === 'AbortError'

// The outlet's overrides of the business defaults, reloaded when the business
// or outlet changes; a load or save that outlives its outlet is dropped.
export function useOutletSettings() {
  const { refreshSettings } = useSettings()
  const [state, setState] = useState<OutletSettings | null>(null)
  const [outletName, setOutletName] = useState<string | null>(null)
  const [loading, setLoading] = useState(true)
  const [saving, setSaving] = useState(false)
  const [error, setError] = useState<string | null>(null)
  const [saved, setSaved] = useState(false)
  const load = useRef<AbortController | null>(null)

  const reload = useCallback(() => {
    load.current?.abort()
    const controller = new AbortController()
    load.current = controller
    setLoading(true)
    setError(null)
    setSaved(false)
    void BusinessService.getOutletName().then((name) => {
      if (!controller.signal.aborted) setOutletName(name)
    })
    SettingsService.getOutletSettings({ signal: controller.signal })
      .then((reply) => {
        if (controller.signal.aborted) return
        setState(readReply(OutletSettingsReply, reply, 'Outlet settings'))
      })
      .catch((failure: unknown) => {
        if (controller.signal.aborted) return
        setState(null)
        setError(isAbort(failure) ? 'The selected outlet has changed. Reload its settings.' : describeError(failure, 'Unable to load outlet settings.'))
      })
      .finally(() => {
        if (!controller.signal.aborted) setLoading(false)
      })
  }, [])

  useEffect(() => {
    let live = true
    queueMicrotask(() => {
      if (live) reload()
    })
    window.addEventListener(TenantScopeChangedEvent, reload)
    return () => {
      live = false
      window.removeEventListener(TenantScopeChangedEvent, reload)
      load.current?.abort()
    }
  }, [reload])

  const setOverride = (key: string, value: unknown): void => {
    setSaved(false)
    setState((current) => (current ? { ...current, overrides: { ...current.overrides, [key]: value } } : current))
  }

  const save = async (): Promise<void> => {
    if (!state || saving) return
    const pending = load.current
    setSaving(true)
    setError(null)
    try {
      const reply = await SettingsService.saveOutletSettings(state.overrides)
      if (pending !== load.current) return
      setState(readReply(OutletSettingsReply, reply, 'Outlet settings'))
      await refreshSettings()
      setSaved(true)
    } catch (failure) {
      if (pending !== load.current) return
      setError(isAbort(failure) ? 'The selected outlet changed while saving. Reload its settings.' : describeError(failure, 'Unable to save outlet settings.'))
    } finally {
      setSaving(false)
    }
  }

  return { state, outletName, loading, saving, error, saved, setOverride, save }
}
