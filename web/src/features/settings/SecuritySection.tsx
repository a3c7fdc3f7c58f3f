import { Card } from '../../kit/Card.tsx'
import { findSetting } from './catalogueModel.ts'
import { OfflineModeBlock } from './OfflineModeBlock.tsx'
import { SettingList } from './SettingRow.tsx'
import { useCatalogueEditor } from './useCatalogueEditor.ts'

const AccessKeys = ['enableBrowserAccess', 'enableSalesInBrowser', 'enableAsyncMode']

export function SecuritySection() {
  const { groups } = useCatalogueEditor()
  const switches = AccessKeys.map((key) => findSetting(groups, key)).filter((setting) => setting !== undefined)
  return (
    <Card title="Security & Access">
      {switches.length > 0 && <SettingList settings={switches} />}
      <OfflineModeBlock />
    </Card>
  )
}
