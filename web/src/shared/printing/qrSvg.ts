import { createElement } from 'react'
import { renderToStaticMarkup } from 'react-dom/server'
import { QRCodeSVG } from 'qrcode.react'

// The verification link as a 112 px QR code with its four-module quiet zone, level M.
export function verificationQrSvg(url: string): string {
  return renderToStaticMarkup(createElement(QRCodeSVG, { value: url, size: 112, level: 'M', marginSize: 4, bgColor: '#ffffff', fgColor: '#000000' }))
}
