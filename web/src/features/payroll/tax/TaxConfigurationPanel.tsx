import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { describeError } from '../../../platform/api/describeError.ts'
import { SettingsService } from '../../../platform/settings/settingsService.ts'
import { Button } from '../../../kit/Button.tsx'
import { Card } from '../../../kit/Card.tsx'
import { LoadedDocumentGate } from '../../../kit/LoadedDocumentGate.tsx'
import { loadedDocumentOf } from '../../../kit/loadedDocument.ts'
import { showToast } from '../../../kit/toastStore.ts'
import { TaxConfigurationEditor } from './TaxConfigurationEditor.tsx'
import { defaultTaxConfiguration, type TaxConfiguration } from './taxConfiguration.ts'
import { PayrollQueries } from '../payrollQueries.ts'
import { payrollTaxKeys } from '../queryKeys.ts'
import '../payroll.css'

// The payroll tax configuration in the settings page's Payroll section: an
// overview, and the editor of the whole document, saved only from what loaded.
export function TaxConfigurationPanel() {
  const client = useQueryClient()
  const load = useQuery(PayrollQueries.taxConfiguration())
  const [editing, setEditing] = useState(false)
  const [saving, setSaving] = useState(false)
  const document = loadedDocumentOf(load, defaultTaxConfiguration)
  const overview = (pick: (document: TaxConfiguration) => string): string =>
    document.state === 'loading' ? 'Loading…' : document.state === 'failed' ? 'Unavailable' : pick(document.document)

  const save = async (next: TaxConfiguration): Promise<void> => {
    if (saving) return
    setSaving(true)
    try {
      await SettingsService.savePayrollTaxConfiguration(next)
      showToast('Payroll tax configuration saved', 'success')
      await client.invalidateQueries({ queryKey: payrollTaxKeys.all })
      setEditing(false)
    } catch (error) {
      showToast(describeError(error, 'Unable to save payroll tax configuration. Check reliefs, bands and rates.'), 'error')
    } finally {
      setSaving(false)
    }
  }

  return (
    <Card title="Payroll tax configuration" label="Payroll tax configuration" actions={document.state === 'loaded' && !editing && <Button size="sm" onClick={() => { setEditing(true) }}>Edit configuration</Button>}>
      <dl className="payroll-totals">
        <div><dt>Pension deductions</dt><dd>{overview((doc) => (doc.pension.enabled ? 'Enabled' : 'Disabled'))}</dd></div>
        <div><dt>Tax reliefs</dt><dd>{overview((doc) => `${String(doc.reliefs.length)} configured`)}</dd></div>
        <div><dt>Tax bands</dt><dd>{overview((doc) => `${String(doc.taxBands.length)} configured`)}</dd></div>
      </dl>
      <LoadedDocumentGate document={document} failure="Unable to load payroll tax configuration" retry={() => void load.refetch()}>
        {(loaded) => editing && <TaxConfigurationEditor initial={loaded} saving={saving} onSave={(next) => void save(next)} onCancel={() => { setEditing(false) }} />}
      </LoadedDocumentGate>
    </Card>
  )
}
