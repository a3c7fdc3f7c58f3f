import { useEffect, useState } from 'react'
import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query'
import { PrintJobUpdatedEvent } from '../../shared/printing/printJobHistory.ts'
import { normalizePrintProfile, normalizePrintProfiles, providerText, type PrintProfileSet, type PrintPurpose } from '../../shared/printing/printProfile.ts'
import { printingWords } from '../../shared/printing/printingWords.ts'
import { PrinterProfileService } from '../../shared/printing/printerProfileService.ts'
import type { ProfileDraft } from './ProfileFields.tsx'
import type { CardBusy } from './ProfileCard.tsx'
import { errorText, plural, printFailureMessage, type PanelMessage } from './panelText.ts'
import { PrintingQueries } from './printingQueries.ts'
import { printingKeys } from './queryKeys.ts'

type Drafts = Record<PrintPurpose, ProfileDraft>
type Ticks = Partial<Record<PrintPurpose, Partial<Record<string, boolean>>>>


// A refetch that follows a window event.
export function useRefetchOn(event: string, refetch: () => unknown): void {
  useEffect(() => {
    const listener = (): void => {
      void refetch()
    }
    window.addEventListener(event, listener)
    return () => {
      window.removeEventListener(event, listener)
    }
  }, [event, refetch])
}

// The printer panel's data, edits and actions.
export function usePrinterPanel(canManageCopies: boolean) {
  const queryClient = useQueryClient()
  const [edits, setEdits] = useState<Drafts | null>(null)
  const [busy, setBusy] = useState<Partial<Record<PrintPurpose, CardBusy>>>({})
  const [ticks, setTicks] = useState<Ticks>({})
  const [message, setMessage] = useState<PanelMessage | null>(null)

  const loaded = useQuery(PrintingQueries.panel())
  const jobs = useQuery(PrintingQueries.jobs(loaded.isSuccess))
  const certifications = useQuery(PrintingQueries.certifications(loaded.isSuccess, loaded.data?.certifications))
  const printers = useQuery(PrintingQueries.printers(loaded.data?.printers))
  useRefetchOn(PrintJobUpdatedEvent, jobs.refetch)

  // Edits start from the loaded profiles and stay as entered until saved.
  const drafts: Drafts | null = edits ?? (loaded.data ? loaded.data.profiles : null)
  const setDrafts = (change: (current: Drafts) => Drafts): void => {
    setEdits((current) => {
      const base = current ?? drafts
      return base ? change(base) : current
    })
  }

  const edited: PrintProfileSet | null = drafts ? normalizePrintProfiles(drafts) : null
  const anyBusy = Object.values(busy).some((state) => state)
  const run = async (purpose: PrintPurpose, state: CardBusy, work: () => Promise<void>): Promise<void> => {
    setBusy((current) => ({ ...current, [purpose]: state }))
    try {
      await work()
    } finally {
      setBusy((current) => ({ ...current, [purpose]: null }))
    }
  }

  const refreshPrinters = useMutation({
    mutationFn: async () => (await printers.refetch({ throwOnError: true })).data,
    retry: 0,
    onSuccess: (list) => {
      if (!list?.supported) setMessage({ tone: 'information', text: 'Printer discovery requires the installed Windows app.' })
      else setMessage({ tone: 'success', text: `Found ${plural(list.printers.length, printingWords().listedPrinter)}.` })
    },
    onError: (error) => {
      setMessage(printFailureMessage(printingWords().readFailed, error))
    },
  })

  const change = (purpose: PrintPurpose, field: string, value: unknown): void => {
    if (busy[purpose] === 'saving' || busy[purpose] === 'testing') return
    if (field === 'copies' && !canManageCopies) return
    setDrafts((current) => ({ ...current, [purpose]: { ...current[purpose], [field]: value } }))
  }

  const keepSaved = (purpose: PrintPurpose, saved: unknown): void => {
    setDrafts((current) => ({ ...current, [purpose]: saved as ProfileDraft }))
  }

  const save = (purpose: PrintPurpose) =>
    run(purpose, 'saving', async () => {
      if (!drafts) return
      try {
        const saved = await PrinterProfileService.saveProfile(purpose, drafts[purpose])
        keepSaved(purpose, saved)
        setMessage({ tone: 'success', text: `${saved.label} saved.` })
      } catch (error) {
        setMessage({ tone: 'error', text: `Could not save printer profiles: ${errorText(error)}` })
      }
    })

  const test = (purpose: PrintPurpose) =>
    run(purpose, 'testing', async () => {
      if (!drafts) return
      const started = performance.now()
      try {
        const profile = normalizePrintProfiles(drafts)[purpose]
        const saved = await PrinterProfileService.saveProfile(purpose, profile)
        keepSaved(purpose, saved)
        await PrinterProfileService.printTestPage(saved)
        await PrinterProfileService.saveCertification(saved, 'pending', {})
        setTicks((current) => ({ ...current, [purpose]: {} }))
        await certifications.refetch()
        const seconds = ((performance.now() - started) / 1000).toFixed(2)
        setMessage({ tone: 'success', text: `${saved.label} ${providerText(saved.printProvider)} test accepted in ${seconds}s. Inspect the physical output.` })
      } catch (error) {
        setMessage(printFailureMessage('Test print failed', error))
      }
    })

  const record = (purpose: PrintPurpose, status: 'certified' | 'failed') =>
    run(purpose, 'recording', async () => {
      if (!edited) return
      const profile = normalizePrintProfile(edited[purpose], purpose)
      try {
        await PrinterProfileService.saveCertification(profile, status, { ...ticks[purpose] } as Record<string, boolean>)
        await certifications.refetch()
        setMessage(
          status === 'certified'
            ? { tone: 'success', text: `${profile.label} is certified for this device configuration.` }
            : { tone: 'warning', text: `${profile.label} certification failure recorded. Adjust the profile and retest.` },
        )
      } catch (error) {
        setMessage({ tone: 'error', text: `Could not record printer certification: ${errorText(error)}` })
      }
    })

  const tick = (purpose: PrintPurpose, id: string, value: boolean): void => {
    setTicks((current) => ({ ...current, [purpose]: { ...current[purpose], [id]: value } }))
  }

  const refreshJobs = async (): Promise<void> => {
    const result = await jobs.refetch()
    if (result.isError) setMessage({ tone: 'error', text: `Could not refresh print job history: ${errorText(result.error)}` })
  }

  const reload = (): void => {
    void queryClient.invalidateQueries({ queryKey: printingKeys.all })
  }

  return {
    loaded,
    drafts,
    edited,
    printers: printers.data ?? null,
    certifications: certifications.data ?? {},
    jobs: jobs.data ?? loaded.data?.jobs ?? [],
    busy,
    anyBusy,
    ticks,
    message,
    setMessage,
    refreshPrinters,
    change,
    save,
    test,
    record,
    tick,
    refreshJobs,
    reload,
  }
}
