import { useEffect, useState } from 'react'
import { Alert } from '../../../../kit/Alert.tsx'
import { Button } from '../../../../kit/Button.tsx'
import { Card } from '../../../../kit/Card.tsx'
import { ConfirmDialog } from '../../../../kit/ConfirmDialog.tsx'
import { useSingleFlight, type FlightAction } from '../../../../kit/singleFlight.ts'
import { showToast } from '../../../../kit/toastStore.ts'
import { describeError } from '../../../../platform/api/describeError.ts'
import type { SettingsPanelProps } from '../../../../platform/settings/settingsSection.ts'
import { DiscountService, PresetChangeFailedText, PresetsLoadFailedText, type AutomaticDiscountPreset } from '../discountService.ts'
import { PresetFormDialog } from './PresetFormDialog.tsx'
import { PresetRow } from './PresetRow.tsx'
import { formOf, newPresetForm, presetBody, type PresetForm } from './presetModel.ts'
import { usePresets } from './presetQueries.ts'
import './presets.css'

const OfflineKey = 'allowAutomaticDiscountOffline'
const OfflineLabel = 'Allow automatic discounts offline'
const RefreshFailed = 'Refresh failed; reload settings to see the latest values.'

// The automatic-discount presets of the Loyalty section: one action at a time,
// each followed by a reload of the list and of the page's settings.
export function AutomaticDiscountPanel({ host }: SettingsPanelProps) {
  const presets = usePresets()
  const flight = useSingleFlight()
  const [form, setForm] = useState<PresetForm | null>(null)
  const [formError, setFormError] = useState<string | null>(null)
  const [deleting, setDeleting] = useState<AutomaticDiscountPreset | null>(null)

  useEffect(() => {
    if (presets.error) showToast(describeError(presets.error, PresetsLoadFailedText), 'error')
  }, [presets.error])

  const act = <T,>(action: Pick<FlightAction<T>, 'run' | 'success'>) =>
    flight.start({
      ...action,
      reload: async () => {
        await presets.refetch({ throwOnError: true })
        await host.refresh()
      },
      failure: PresetChangeFailedText,
      refreshWarning: RefreshFailed,
    })

  const save = async (current: PresetForm): Promise<void> => {
    setFormError(null)
    const outcome = await act({
      run: () => DiscountService.saveAutomaticDiscountPromotion(presetBody(current)),
      success: () => (current.id === 0 ? 'Automatic discount created.' : 'Automatic discount updated.'),
    })
    if (outcome.kind === 'failed') setFormError(outcome.message)
    else if (outcome.kind !== 'ignored') setForm(null)
  }

  const remove = async (preset: AutomaticDiscountPreset): Promise<void> => {
    const outcome = await act({ run: () => DiscountService.deleteAutomaticDiscountPromotion(preset.id), success: () => 'Automatic discount deleted.' })
    if (outcome.kind !== 'ignored') setDeleting(null)
  }

  const list = presets.data ?? []
  const anySelected = list.some((preset) => preset.selected)
  const busy = flight.busy

  return (
    <Card
      title="Automatic Discount"
      label="Automatic Discount"
      className="presets-panel"
      actions={
        <>
          {anySelected && (
            <Button size="sm" disabled={busy} onClick={() => void act({ run: () => DiscountService.disableAutomaticDiscount(), success: () => 'Automatic discount disabled.' })}>
              Disable
            </Button>
          )}
          <Button size="sm" variant="primary" disabled={busy} onClick={() => { setFormError(null); setForm(newPresetForm()) }}>
            New preset
          </Button>
        </>
      }
    >
      <p className="presets-panel__intro">Create preset rules and choose the one applied during checkout.</p>
      <label className="settings-switch presets-panel__offline">
        <input
          type="checkbox"
          role="switch"
          aria-label={OfflineLabel}
          checked={host.value(OfflineKey) === true}
          disabled={host.isSaving(OfflineKey)}
          onChange={(event) => void host.save(OfflineKey, OfflineLabel, event.target.checked)}
        />
        <span>
          <strong>{OfflineLabel}</strong>
          <small>Use the signed cached preset while the one-hour sales catalogue remains valid.</small>
        </span>
      </label>
      {presets.isPending ? (
        <p role="status">Loading automatic discounts…</p>
      ) : presets.isError && !presets.data ? (
        <Alert action={<Button size="sm" onClick={() => void presets.refetch()}>Try again</Button>}>{describeError(presets.error, PresetsLoadFailedText)}</Alert>
      ) : list.length === 0 ? (
        <p className="presets-panel__empty">No preset discounts have been created.</p>
      ) : (
        <ul className="presets-list" aria-label="Preset discounts">
          {list.map((preset) => (
            <PresetRow
              key={preset.id}
              preset={preset}
              busy={busy}
              onSelect={() => void act({ run: () => DiscountService.selectAutomaticDiscountPromotion(preset.id), success: () => `${preset.description} selected.` })}
              onEdit={() => { setFormError(null); setForm(formOf(preset)) }}
              onDelete={() => { setDeleting(preset) }}
            />
          ))}
        </ul>
      )}
      {form && (
        <PresetFormDialog form={form} onChange={setForm} onSave={() => void save(form)} onClose={() => { setForm(null) }} saving={busy} error={formError} />
      )}
      <ConfirmDialog
        open={deleting !== null}
        onClose={() => { setDeleting(null) }}
        onConfirm={() => { if (deleting) void remove(deleting) }}
        title="Delete preset"
        message={deleting ? `Delete “${deleting.description}”?` : ''}
        confirmLabel="Delete"
        loading={busy}
      />
    </Card>
  )
}
