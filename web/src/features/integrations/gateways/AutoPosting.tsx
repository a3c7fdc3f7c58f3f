import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { askConfirm } from '../../../kit/pageDialogs.ts'
import { showToast } from '../../../kit/toastStore.ts'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { SettingsService } from '../../../platform/settings/settingsService.ts'

// Whether confirmed gateway payments become bank deposit records by themselves.
// The switch moves at once and moves back when the save fails.
export function AutoPosting({ enabled, reload }: { enabled: boolean; reload: () => Promise<unknown> }) {
  const [on, setOn] = useState(enabled)
  const [saving, setSaving] = useState(false)
  const change = async (next: boolean): Promise<void> => {
    const sure = await askConfirm(
      next ? 'Turn on automatic payment posting?' : 'Turn off automatic payment posting?',
      next
        ? 'Confirmed gateway payments will create bank deposit records automatically.'
        : 'Confirmed gateway payments will no longer create bank deposit records automatically.',
      next ? 'Turn on' : 'Turn off',
    )
    if (!sure) return
    setOn(next)
    setSaving(true)
    try {
      await SettingsService.updateConfigValues({ enableAutoPayments: next })
      showToast(next ? 'Automatic payment posting enabled' : 'Automatic payment posting disabled', 'success')
      void reload().catch(() => undefined)
    } catch (error) {
      setOn(!next)
      showToast(describeError(error, 'Could not update automatic payment posting.'), 'error')
    } finally {
      setSaving(false)
    }
  }
  return (
    <section className="gateway-section gateway-autopost" aria-labelledby="gateway-autopost">
      <h4 id="gateway-autopost">Automatic posting</h4>
      <Checkbox className="gateway-switch" role="switch" checked={on} disabled={saving} onChange={(event) => void change(event.target.checked)} label={<span>Post confirmed gateway payments as bank deposits</span>} />
      {!on && <Alert tone="warning">Automatic posting is off: gateway payments do not create bank deposits.</Alert>}
    </section>
  )
}
